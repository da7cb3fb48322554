#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/WallClock.h"

namespace platform {

// A date and time pattern in the Unicode (CLDR) pattern syntax ("M/d/yyyy h:mm:ss a"), written
// and read in the proleptic Gregorian calendar with Latin digits. Fields: y (yy: two digits),
// M, d, H (0-23), h (1-12), K (0-11), k (1-24), m, s, each doubled for two digits, and a (the
// day period's text); text in single quotes and every other non-letter is literal.
//
// Parse is strict: the whole text, each literal as written (a no-break space counts as a space),
// one or two digits per field (up to four for the year), every field in range and the date a
// real one. Bidirectional marks are passed over and Arabic-Indic digits read as digits, so a
// stamp written in those earlier still reads.
class DatePattern {
  public:
    // Throws std::invalid_argument for a letter that is not a field above.
    DatePattern(std::string_view pattern, std::string am, std::string pm);

    // Each run of exactly two 'y' outside quotes becomes "yyyy" (never a two-digit year) and
    // no-break spaces plain ones: how a platform's short date and medium time become the
    // culture's pattern.
    [[nodiscard]] static std::string Widen(std::string_view pattern);

    [[nodiscard]] std::string Format(const LocalDateTime& time) const;
    [[nodiscard]] std::optional<LocalDateTime> Parse(std::string_view text) const;
    [[nodiscard]] const std::string& pattern() const { return pattern_; }

  private:
    struct Part {
        char field = 0;  // 0 for literal text
        int count = 0;
        std::string literal;
    };

    std::string pattern_;
    std::string am_;
    std::string pm_;
    std::vector<Part> parts_;
};

}  // namespace platform
