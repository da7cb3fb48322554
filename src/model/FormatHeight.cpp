#include "model/FormatHeight.h"

std::string FormatHeight(float feet, const platform::Culture& culture) {
    return culture.FormatNumber(static_cast<double>(feet), "#,##0.##") + " ft";
}
