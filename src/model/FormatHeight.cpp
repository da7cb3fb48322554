#include "model/FormatHeight.h"

std::string FormatHeight(float feet, const platform::Culture& culture) {
    // Formatted as a float, so 1.005 ft shows as 1.01 ft, not as its double 1.00499...
    return culture.FormatFloat(feet, "#,##0.##") + " ft";
}
