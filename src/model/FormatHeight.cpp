#include "model/FormatHeight.h"

std::string FormatHeight(float feet, const platform::Culture& culture) {
    std::string out;
    FormatHeight(feet, culture, out);
    return out;
}

void FormatHeight(float feet, const platform::Culture& culture, std::string& out) {
    // Formatted as a float, so 1.005 ft shows as 1.01 ft, not as its double 1.00499...; the unit
    // is the pattern's own text, so the whole is written in one go.
    culture.FormatFloatTo(feet, "#,##0.##' ft'", out);
}
