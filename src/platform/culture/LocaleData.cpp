/*
 * Reads a locale's number symbols, grouping sizes, date patterns and day periods from ICU and
 * hands them over as plain UTF-8 data. Both loaders parse the name and switch the locale to Latin
 * digits before they create an ICU object from it. LoadLocaleData also refuses a language ICU has
 * no data for; LoadLocaleDates does not repeat that check, so it is meant to run after it. ICU
 * reports errors through a status value, which is turned into exceptions here.
 */
#include "platform/culture/LocaleData.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <stdexcept>

#include "platform/culture/DatePattern.h"

namespace platform {
namespace {

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Warnings pass: ICU reports a fallback to a parent or default locale as a warning, not a failure.
void CheckIcu(UErrorCode status, std::string_view what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("ICU: {}: {}", what, u_errorName(status)));
    }
}

icu::Locale ParseLocale(std::string_view localeName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(localeName.data(), static_cast<int32_t>(localeName.size())), status);
    // The language is checked as well because a tag such as "und" parses without an error but
    // names no language.
    if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
        throw std::runtime_error(fmt::format("unknown locale '{}'", localeName));
    }
    return locale;
}

// A symbol without the bidirectional marks ICU wraps around some of them (ar-EG's minus is
// U+200E and "-"): direction is left to drawing.
std::string WithoutMarks(icu::UnicodeString text) {
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C'}) {
        text.findAndReplace(icu::UnicodeString(mark), icu::UnicodeString());
    }
    return Utf8(text);
}

// Only SimpleDateFormat can give its pattern as text. The cast of a null pointer is null too, so a
// format ICU could not create ends in the same exception.
std::string PatternOf(const icu::DateFormat* format, const icu::Locale& locale) {
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
    if (simple == nullptr) {
        throw std::runtime_error(
            fmt::format("no date and time patterns for '{}'", locale.getName()));
    }
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return Utf8(pattern);
}

// Latin digits whatever the locale's own numbering system (Arabic-Indic in ar-EG, or one asked
// for with "-u-nu-").
void UseLatinDigits(icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Replaces a numbering system already in the locale. The symbols depend on it, and the number
    // parsers accept ASCII digits only.
    locale.setKeywordValue("numbers", "latn", status);
    CheckIcu(status, "numbering system");
}

}  // namespace

LocaleData LoadLocaleData(std::string_view localeName) {
    icu::Locale locale = ParseLocale(localeName);
    UErrorCode status = U_ZERO_ERROR;
    LocaleData data;
    // Taken before UseLatinDigits, whose keyword would otherwise show up in the name as a
    // "-u-nu-latn" extension.
    data.name = locale.toLanguageTag<std::string>(status);
    CheckIcu(status, "locale name");
    UseLatinDigits(locale);

    const icu::DecimalFormatSymbols symbols(locale, status);
    CheckIcu(status, "number symbols");
    // ICU falls back to the process's default locale when it has no data for a language;
    // refuse that rather than format in some other language.
    const icu::Locale valid = symbols.getLocale(ULOC_VALID_LOCALE, status);
    // Only the language is compared, so a region without data of its own still gets the data of
    // its language.
    if (U_FAILURE(status) ||
        std::string_view(valid.getLanguage()) != std::string_view(locale.getLanguage())) {
        throw std::runtime_error(fmt::format("no ICU locale data for '{}'", localeName));
    }
    using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
    data.symbols.decimalSeparator =
        WithoutMarks(symbols.getSymbol(Symbol::kDecimalSeparatorSymbol));
    data.symbols.groupSeparator = WithoutMarks(symbols.getSymbol(Symbol::kGroupingSeparatorSymbol));
    data.symbols.minusSign = WithoutMarks(symbols.getSymbol(Symbol::kMinusSignSymbol));
    data.symbols.nanSymbol = WithoutMarks(symbols.getSymbol(Symbol::kNaNSymbol));
    data.symbols.infinitySymbol = WithoutMarks(symbols.getSymbol(Symbol::kInfinitySymbol));
    data.plusSign = WithoutMarks(symbols.getSymbol(Symbol::kPlusSignSymbol));

    const std::unique_ptr<icu::NumberFormat> number(
        icu::NumberFormat::createInstance(locale, status));
    CheckIcu(status, "number format");
    // Without a grouping size from ICU, the defaults of NumberSymbols stay. The secondary size may
    // be 0, which NumberPattern::Format reads as the primary size repeated.
    if (const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(number.get());
        decimal != nullptr && decimal->getGroupingSize() > 0) {
        data.symbols.groupingSize = decimal->getGroupingSize();
        data.symbols.secondaryGroupingSize = decimal->getSecondaryGroupingSize();
    }
    return data;
}

LocaleDates LoadLocaleDates(std::string_view localeName) {
    icu::Locale locale = ParseLocale(localeName);
    UseLatinDigits(locale);
    UErrorCode status = U_ZERO_ERROR;
    LocaleDates data;
    // These factories take no status; a failure shows as a null pointer, which PatternOf turns
    // into an exception.
    const std::unique_ptr<icu::DateFormat> date(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const std::unique_ptr<icu::DateFormat> time(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    const std::unique_ptr<icu::DateFormat> shortTime(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    // Date and time are fetched apart and joined with a plain space, so the locale's own way of
    // combining them, such as a comma, does not get in.
    data.dateTimePattern = DatePattern::Widen(PatternOf(date.get(), locale)) + " " +
                           DatePattern::Widen(PatternOf(time.get(), locale));
    data.shortTimePattern = DatePattern::Widen(PatternOf(shortTime.get(), locale));

    // The day periods of the Gregorian calendar, whatever calendar the locale uses.
    icu::Locale gregorian = locale;
    // One check after both calls is enough: ICU functions return at once when the status they are
    // given is already a failure.
    gregorian.setKeywordValue("calendar", "gregorian", status);
    const icu::DateFormatSymbols periods(gregorian, status);
    CheckIcu(status, "day periods");
    int32_t count = 0;
    const icu::UnicodeString* amPm = periods.getAmPmStrings(count);
    // With fewer than two names, the "AM" and "PM" defaults stay. The array belongs to `periods`,
    // so its texts are copied out here.
    if (count >= 2) {
        data.am = Utf8(amPm[0]);
        data.pm = Utf8(amPm[1]);
    }
    return data;
}

}  // namespace platform
