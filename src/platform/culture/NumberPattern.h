#pragma once

#include <string>
#include <string_view>

#include "platform/culture/NumberSymbols.h"

namespace platform {

// A .NET custom numeric pattern, compiled: "0" and "#" digit placeholders, one ".", "," between
// integer placeholders for grouping (the culture's group sizes; "#,0" groups like "#,##0"),
// literal text before and after the digits (bare, 'quoted', "quoted" or \escaped; "K", "M", "B"
// come out as written), "%" (times 100) and "‰" (times 1000). Parse throws
// std::invalid_argument for ";" sections, exponents ("0E+0"), scaling commas ("0,") and literal
// text between digit placeholders.
class NumberPattern {
  public:
    static NumberPattern Parse(std::string_view netPattern);

    // Writes `value` into `out` (replacing its contents; no allocation once `out` has the room).
    // The value is first taken to `significantDigits` (1 to 17: 15 for a double, 7 for a float,
    // as .NET does), then rounded to the pattern with halves away from zero. A negative value that
    // rounds to zero prints without a minus; NaN and infinities print their symbols between
    // the pattern's literal texts.
    void Format(double value, int significantDigits, const NumberSymbols& symbols,
                std::string& out) const;

  private:
    std::string prefix_;
    std::string suffix_;
    int minInteger_ = 0;
    int minFraction_ = 0;
    int maxFraction_ = 0;
    int scale_ = 0;  // Powers of ten from "%" and "‰".
    bool grouping_ = false;
};

}  // namespace platform
