/*
 * Joins a locale's short date and medium time patterns into one ICU format that both writes and
 * strictly reads date-times, and keeps a second format for the short time alone. A LocalDateTime
 * passes through ICU as a count of milliseconds, and both formats run in GMT, so no zone shifts
 * its fields. No-break spaces are made plain in the pattern, the short time and the text to parse,
 * so the three agree.
 */
#include "platform/culture/IcuDateTimeFormat.h"

#include <fmt/format.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/culture/IcuText.h"

namespace platform {
namespace {

// Replaces each run of exactly two 'y' outside quotes by "yyyy"; no-break spaces become spaces.
icu::UnicodeString WidenPattern(const icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    const int32_t n = pattern.length();
    for (int32_t i = 0; i < n;) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            // A doubled quote, which stands for a literal one, flips this twice and leaves the
            // state as it was.
            quoted = !quoted;
            out.append(c);
            ++i;
            continue;
        }
        if (c == u'\u00A0' || c == u'\u202F') {
            out.append(u' ');
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            int32_t run = 0;
            // The whole run is measured first, so "yyyy" is copied as it is and not taken for two
            // pairs; "M/d/yy" becomes "M/d/yyyy".
            while (i + run < n && pattern.charAt(i + run) == u'y') {
                ++run;
            }
            if (run == 2) {
                out.append(icu::UnicodeString(u"yyyy"));  // Never a two-digit year.
            } else {
                out.append(pattern, i, run);
            }
            i += run;
            continue;
        }
        out.append(c);
        ++i;
    }
    return out;
}

std::string NormalizeSpaces(std::string_view text) {
    // U+00A0 (C2 A0) and U+202F (E2 80 AF) -> ' '.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare stops at the end of the text, so a cut-off sequence there just fails to match.
        // The loop's own ++i skips the last byte of a match.
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out += ' ';
            i += 1;
        } else if (text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            out += ' ';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

constexpr double kMillisecondsPerSecond = 1000.0;

double ToUDate(const LocalDateTime& time) {
    // A UDate counts from 1970-01-01 00:00 GMT, so this and FromUDate depend on a default
    // LocalDateTime being that moment.
    return SecondsBetween(LocalDateTime{}, time) * kMillisecondsPerSecond;
}

LocalDateTime FromUDate(double date) {
    // Floor, not truncation, keeps times before the epoch in the right second: -500 ms gives -1,
    // not 0.
    const auto seconds = static_cast<std::int64_t>(std::floor(date / kMillisecondsPerSecond));
    return AddSeconds(LocalDateTime{}, seconds);
}

}  // namespace

IcuDateTimeFormat::IcuDateTimeFormat(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> date(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> time(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    const auto* dateSimple = dynamic_cast<const icu::SimpleDateFormat*>(date.get());
    const auto* timeSimple = dynamic_cast<const icu::SimpleDateFormat*>(time.get());
    // The casts also give null when ICU returned no format at all, so this one test covers both
    // cases.
    if (dateSimple == nullptr || timeSimple == nullptr) {
        throw std::runtime_error(
            fmt::format("no date and time patterns for '{}'", locale.getName()));
    }
    icu::UnicodeString datePattern;
    icu::UnicodeString timePattern;
    dateSimple->toPattern(datePattern);
    timeSimple->toPattern(timePattern);
    const icu::UnicodeString pattern =
        WidenPattern(datePattern) + icu::UnicodeString(u" ") + WidenPattern(timePattern);

    UErrorCode status = U_ZERO_ERROR;
    format_ = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    CheckIcu(status, "date-time format");
    // Replaces the calendar the locale would bring, which for th-TH is the Buddhist one. The
    // calendar takes ownership of its zone, hence the clone of ICU's shared GMT object.
    auto calendar =
        std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), locale, status);
    CheckIcu(status, "calendar");
    // By default ICU counts dates before October 1582 in the Julian calendar; moving the change
    // this far back removes that switch.
    calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);  // Proleptic.
    CheckIcu(status, "calendar");
    calendar->setLenient(false);
    // The format now owns the calendar. The zone and leniency calls below act on the calendar it
    // holds, so they have to follow this one.
    format_->adoptCalendar(calendar.release());
    format_->setTimeZone(*icu::TimeZone::getGMT());
    format_->setLenient(false);
    for (const auto attribute :
         {UDAT_PARSE_ALLOW_WHITESPACE, UDAT_PARSE_ALLOW_NUMERIC, UDAT_PARSE_PARTIAL_LITERAL_MATCH,
          UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH}) {
        format_->setBooleanAttribute(attribute, false, status);
    }
    CheckIcu(status, "date-time parse options");

    shortTime_.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    if (shortTime_ == nullptr) {
        throw std::runtime_error(fmt::format("no short time pattern for '{}'", locale.getName()));
    }
    // Without this, ICU would use the host's zone and shift the hour ToUDate passed in.
    shortTime_->setTimeZone(*icu::TimeZone::getGMT());
}

// Defaulted here because the header only forward-declares the ICU classes that the unique_ptr
// members must destroy.
IcuDateTimeFormat::~IcuDateTimeFormat() = default;
IcuDateTimeFormat::IcuDateTimeFormat(IcuDateTimeFormat&&) noexcept = default;
IcuDateTimeFormat& IcuDateTimeFormat::operator=(IcuDateTimeFormat&&) noexcept = default;

std::string IcuDateTimeFormat::Format(const LocalDateTime& time) const {
    icu::UnicodeString out;
    format_->format(ToUDate(time), out);
    return Utf8(out);
}

std::string IcuDateTimeFormat::FormatShortTime(const LocalDateTime& time) const {
    icu::UnicodeString out;
    shortTime_->format(ToUDate(time), out);
    // The short time's own pattern did not go through WidenPattern, so its spaces are replaced in
    // the output.
    return NormalizeSpaces(Utf8(out));
}

std::optional<LocalDateTime> IcuDateTimeFormat::Parse(std::string_view text) const {
    const icu::UnicodeString input = Unicode(NormalizeSpaces(text));
    if (input.isEmpty() || u_isUWhiteSpace(input.char32At(0))) {
        return std::nullopt;  // ICU would skip leading white space.
    }
    icu::ParsePosition position(0);
    const UDate date = format_->parse(input, position);
    // Parse reports failure through the position, not a status. An index short of the end means
    // trailing text, which is refused too.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    LocalDateTime result = FromUDate(date);
    if (!IsValid(result)) {
        return std::nullopt;
    }
    return result;
}

std::string IcuDateTimeFormat::Pattern() const {
    icu::UnicodeString pattern;
    format_->toPattern(pattern);
    return Utf8(pattern);
}

}  // namespace platform
