#pragma once

#include <string>

namespace platform {

// What a culture contributes to a formatted number: its separators, grouping and signs. Digits
// are always the Latin 0-9.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";
    std::string nanSymbol = "NaN";
    std::string infinitySymbol = "\xE2\x88\x9E";
    // Digits in the group next to the point, and in every group above it (0: the same).
    int groupingSize = 3;
    int secondaryGroupingSize = 0;
};

}  // namespace platform
