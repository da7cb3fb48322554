#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/WallClock.h"

U_NAMESPACE_BEGIN
class DateFormat;
class Locale;
class SimpleDateFormat;
U_NAMESPACE_END

namespace platform {

// A culture's general date and time, .NET's "G" form: the short date with a four-digit year, a
// space and the time with seconds (ICU's medium time), no zone, Latin digits, the proleptic
// Gregorian calendar. No-break spaces in ICU's patterns are plain spaces. Parse is strict (ICU
// lenient parsing off): the whole text in that form, every field in range; no-break spaces in
// the input count as spaces.
class IcuDateTimeFormat {
  public:
    // Throws std::runtime_error when ICU has no date and time patterns for `locale`.
    explicit IcuDateTimeFormat(const icu::Locale& locale);
    ~IcuDateTimeFormat();
    IcuDateTimeFormat(IcuDateTimeFormat&&) noexcept;
    IcuDateTimeFormat& operator=(IcuDateTimeFormat&&) noexcept;

    [[nodiscard]] std::string Format(const LocalDateTime& time) const;
    // The locale's short time alone (en-US "5:42 AM", de-DE "05:42").
    [[nodiscard]] std::string FormatShortTime(const LocalDateTime& time) const;
    [[nodiscard]] std::optional<LocalDateTime> Parse(std::string_view text) const;
    // The ICU pattern, e.g. "M/d/yyyy h:mm:ss a".
    [[nodiscard]] std::string Pattern() const;

  private:
    std::unique_ptr<icu::SimpleDateFormat> format_;
    std::unique_ptr<icu::DateFormat> shortTime_;
};

}  // namespace platform
