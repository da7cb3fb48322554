#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Culture.h"

namespace platform {

// Culture-aware numbers and dates from ICU's locale data, in the manner of .NET's CultureInfo.
//
// Numbers. FormatNumber takes .NET custom numeric patterns: "0" and "#" digit placeholders, one
// ".", "," between integer placeholders for grouping (the culture's group sizes, e.g. 3 everywhere
// but en-IN's 3-then-2; .NET's "#,0" groups like "#,##0"), literal text before and after the
// digits (bare, 'quoted', "quoted" or \escaped; "K", "M", "B" come out as written), "%" and "‰".
// Not supported (std::invalid_argument): ";" sections, exponents ("0E+0"), scaling commas ("0,"),
// literal text between digit placeholders. Like .NET, a double is first taken to 15 significant
// digits (a float, through FormatFloat, to 7), then rounded to the pattern with halves away from
// zero (ICU's kRoundHalfUp). A negative value that rounds to zero prints without a minus ("0");
// other negatives print with the culture's leading minus. NaN prints as ICU's NaN symbol ("NaN"
// in en-US and de-DE) and infinities as "∞" / "-∞", whatever the pattern. Each pattern is
// compiled once and cached: a format costs about 1 µs.
//
// FormatGeneral is the shortest text that reads back as the same double, in the .NET "R"/"G"
// layout: fixed notation for decimal exponents -4..14 ("29", "29.5", "0.0001"), otherwise
// scientific ("1E+15", "1E-05"), with the culture's decimal separator and minus sign.
//
// ParseInt accepts [white space][sign]digits[white space] (.NET NumberStyles.Integer), in the
// 32-bit range. ParseFloat accepts [white space][sign]digits[decimal separator digits][e[sign]
// digits][white space] with the culture's group separator allowed among the integer digits
// (.NET NumberStyles.Float | AllowThousands), and the culture's NaN and infinity symbols; a value
// beyond the float range is rejected. Everything else, including text after the number, gives
// nullopt. As in .NET, the culture decides: in de-DE "1.5" is 15 (the "." groups) and "1,5" 1.5.
//
// Date and time: the culture's short date with a four-digit year, a space, and the culture's time
// with seconds (ICU's medium time) with no zone: en-US "12/22/2026 11:20:40 PM", de-DE
// "22.12.2026 23:20:40" (.NET's general "G" form). No-break spaces in ICU's patterns are plain
// spaces. Always the proleptic Gregorian calendar. ParseDateTime is strict (ICU lenient parsing
// off): the whole text in that form, every field in range; no-break spaces in the input count
// as spaces. Whole seconds round-trip for years 1..9999.
//
// Not thread-safe (the formatter caches are mutable): use from the main thread.
class IcuCulture final : public Culture {
public:
    // `localeName`: a BCP 47 tag ("en-US", "de-DE") or a POSIX locale ("de_DE.UTF-8",
    // "de_DE@euro"); "C", "POSIX", "C.UTF-8" and "" mean en-US. Throws std::runtime_error naming
    // the locale when it is malformed or ICU has no data for its language.
    explicit IcuCulture(std::string_view localeName);
    ~IcuCulture() override;
    IcuCulture(IcuCulture&&) noexcept;
    IcuCulture& operator=(IcuCulture&&) noexcept;

    // The locale of LC_ALL, else LANG (either may be absent: en-US). A locale ICU does not know
    // falls back to en-US.
    static IcuCulture FromEnvironment();
    // "de_DE.UTF-8" -> "de-DE"; "C" / "POSIX" / "" -> "en-US". No check that ICU knows it.
    static std::string NormalizeLocaleName(std::string_view localeName);

    std::string Name() const override;
    std::string FormatNumber(double value, std::string_view pattern) const override;
    std::string FormatFloat(float value, std::string_view pattern) const override;
    std::string FormatGeneral(double value) const override;
    std::optional<int> ParseInt(std::string_view text) const override;
    std::optional<float> ParseFloat(std::string_view text) const override;
    std::string FormatDateTime(const LocalDateTime& time) const override;
    std::optional<LocalDateTime> ParseDateTime(std::string_view text) const override;

    // The ICU date-time pattern in use, e.g. "M/d/yyyy h:mm:ss a".
    std::string DateTimePattern() const;
    // The ICU pattern a .NET pattern becomes, e.g. "#,0" -> "#,##0", "0.##K" -> "0.##'K'".
    // Throws std::invalid_argument for what FormatNumber does not support.
    static std::string TranslatePattern(std::string_view netPattern);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
