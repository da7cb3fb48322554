#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Culture.h"

namespace platform {

// Culture-aware numbers and dates in the manner of .NET's CultureInfo over the platform's locale
// data (LocaleData: ICU's natively, Intl's in the browser), always in Latin digits: the culture
// gives the separators, the grouping and the signs (without the bidirectional marks around
// ar-EG's minus; direction is left to drawing). Everything else is this one code path.
//
// Numbers. FormatNumberTo takes .NET custom numeric patterns (see NumberPattern): each pattern
// is compiled once and cached, and formatting allocates nothing once the output string has the
// room. Like .NET, a double is first taken to 15 significant digits (a float, through
// FormatFloatTo, to 7), then rounded to the pattern with halves away from zero. A negative
// value that rounds to zero prints without a minus ("0"); other negatives print with the
// culture's leading minus. NaN prints as the culture's NaN symbol ("NaN" in en-US and de-DE)
// and infinities as "∞" / "-∞", whatever the pattern. Grouping follows the culture's group
// sizes (en-IN's 3-then-2) and groups four digits too (es-ES's "5.000").
//
// FormatGeneral is the shortest text that reads back as the same double, in the .NET "R"/"G"
// layout: fixed notation for decimal exponents -4..14 ("29", "29.5", "0.0001"), otherwise
// scientific ("1E+15", "1E-05"), with the culture's decimal separator and minus sign.
//
// Parsing is strict (white space around the number allowed). ParseInt
// accepts [sign]digits (.NET NumberStyles.Integer) in the 32-bit range. ParseFloat accepts
// [sign]digits[decimal separator digits][e[sign]digits] with the culture's group separator
// allowed anywhere among the integer digits (.NET NumberStyles.Float | AllowThousands), and the
// culture's NaN and infinity symbols ("Infinity" too); a value beyond the float range is
// rejected. Everything else, including text after the number, gives nullopt. As in .NET, the
// culture decides: in de-DE "1.5" is 15 (the "." groups) and "1,5" 1.5.
//
// Date and time: .NET's "G" form, the short date with a four-digit year, a space and the time
// with seconds, no zone (see DatePattern); en-US "12/22/2026 11:20:40 PM", de-DE
// "22.12.2026 23:20:40". Whole seconds round-trip for years 1..9999.
//
// Not thread-safe (the pattern cache, and the dates loaded when the first is asked for, are
// mutable): use from the main thread.
class LocaleCulture final : public Culture {
  public:
    // `localeName`: a BCP 47 tag ("en-US", "de-DE") or a POSIX locale ("de_DE.UTF-8",
    // "de_DE@euro"); "C", "POSIX", "C.UTF-8" and "" mean en-US. Throws std::runtime_error naming
    // the locale when it is malformed or the platform has no data for its language.
    explicit LocaleCulture(std::string_view localeName);
    ~LocaleCulture() override;
    LocaleCulture(LocaleCulture&&) noexcept;
    LocaleCulture& operator=(LocaleCulture&&) noexcept;

    // The locale of LC_ALL, else LANG (either may be absent: en-US). A locale the platform does
    // not know falls back to en-US.
    static LocaleCulture FromEnvironment();

    [[nodiscard]] std::string Name() const override;
    void FormatNumberTo(double value, std::string_view pattern, std::string& out) const override;
    void FormatFloatTo(float value, std::string_view pattern, std::string& out) const override;
    [[nodiscard]] std::string FormatGeneral(double value) const override;
    [[nodiscard]] std::optional<int> ParseInt(std::string_view text) const override;
    [[nodiscard]] std::optional<float> ParseFloat(std::string_view text) const override;
    [[nodiscard]] std::string FormatDateTime(const LocalDateTime& time) const override;
    [[nodiscard]] std::optional<LocalDateTime> ParseDateTime(std::string_view text) const override;
    [[nodiscard]] std::string FormatShortTime(const LocalDateTime& time) const override;

    // The date-time pattern in use, e.g. "M/d/yyyy h:mm:ss a".
    [[nodiscard]] std::string DateTimePattern() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
