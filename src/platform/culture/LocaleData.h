#pragma once

#include <string>
#include <string_view>

#include "platform/culture/NumberSymbols.h"

namespace platform {

// What a locale contributes to the culture's numbers, from the platform's own locale data: ICU's
// natively, the JavaScript engine's Intl in the web build. Symbols come without the
// bidirectional marks some locales wrap around them.
struct LocaleData {
    std::string name;  // BCP 47, "de-DE"
    NumberSymbols symbols;
    std::string plusSign = "+";
};

// What it contributes to the culture's dates, Gregorian with Latin digits: the short date with a
// four-digit year, a space and the medium time ("M/d/yyyy h:mm:ss a"), and the short time
// ("h:mm a"), with plain spaces for no-break ones, and the day periods.
struct LocaleDates {
    std::string dateTimePattern;
    std::string shortTimePattern;
    std::string am = "AM";
    std::string pm = "PM";
};

// The data of a BCP 47 locale name (already normalised, see NormalizeLocaleName). Throws
// std::runtime_error naming the locale when it is malformed or there is no data for its
// language.
[[nodiscard]] LocaleData LoadLocaleData(std::string_view localeName);
// The dates of a locale LoadLocaleData accepted. Apart from the numbers because ICU's date
// formats (a calendar and the time zone each) cost more than the rest of the culture, and a
// run may never show a date.
[[nodiscard]] LocaleDates LoadLocaleDates(std::string_view localeName);

}  // namespace platform
