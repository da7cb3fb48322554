#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/WallClock.h"

namespace platform {

// Culture-aware numbers and dates for the device's current locale.
class Culture {
  public:
    virtual ~Culture() = default;

    // The locale's name, e.g. "en-US".
    [[nodiscard]] virtual std::string Name() const = 0;

    // Formats a number with a custom numeric pattern ("0.##K", "#,##0.##", "#,0") in Latin
    // digits with the locale's separators, rounding halves away from zero. Text after the digits
    // is literal. The result replaces `out`'s contents, reusing its room: a text rewritten every
    // frame allocates nothing once it has grown.
    virtual void FormatNumberTo(double value, std::string_view pattern, std::string& out) const = 0;

    // The same for a single-precision value, as C# formats a float: an implementation may first
    // round it to the 7 significant digits of a float (so 1.005f gives "1.01" with "0.##", where
    // the double 1.00499999523... would give "1"). By default, FormatNumberTo of the value.
    virtual void FormatFloatTo(float value, std::string_view pattern, std::string& out) const {
        FormatNumberTo(static_cast<double>(value), pattern, out);
    }

    [[nodiscard]] std::string FormatNumber(double value, std::string_view pattern) const {
        std::string out;
        FormatNumberTo(value, pattern, out);
        return out;
    }
    [[nodiscard]] std::string FormatFloat(float value, std::string_view pattern) const {
        std::string out;
        FormatFloatTo(value, pattern, out);
        return out;
    }

    // A number in its shortest general form ("29", "29.5", "3600.25").
    [[nodiscard]] virtual std::string FormatGeneral(double value) const = 0;

    // Parses an integer or a float written in the locale's number format; nullopt when it is not
    // a number in full.
    [[nodiscard]] virtual std::optional<int> ParseInt(std::string_view text) const = 0;
    [[nodiscard]] virtual std::optional<float> ParseFloat(std::string_view text) const = 0;

    // The locale's general date and time text (short date, long time, Latin digits) and its
    // parser.
    [[nodiscard]] virtual std::string FormatDateTime(const LocalDateTime& time) const = 0;
    [[nodiscard]] virtual std::optional<LocalDateTime> ParseDateTime(
        std::string_view text) const = 0;
    // The locale's short time of day ("5:42 AM", "05:42"), for telling the player when.
    [[nodiscard]] virtual std::string FormatShortTime(const LocalDateTime& time) const = 0;
};

}  // namespace platform
