/*
 * Formats and parses numbers and dates for one locale through ICU, keeping to .NET's rules for
 * custom patterns. The constructor resolves the locale, reads its symbols and builds one strict
 * date format that serves both directions. Number patterns are translated to ICU's syntax on first
 * use and cached under their .NET text, while FormatGeneral, ParseInt and ParseFloat work by hand
 * from the locale's symbols. The cache is filled inside const calls without a lock, so two threads
 * must not format numbers through one object at the same time.
 */
#include "platform/services/IcuCulture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// ICU functions return at once when handed a failed status, so one check after several calls still
// reports the first failure. Warnings, such as a fallback to a parent locale, are not failures and
// pass.
void Check(UErrorCode status, std::string_view what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("ICU: {}: {}", what, u_errorName(status)));
    }
}

// ---- .NET custom numeric pattern -> ICU pattern ------------------------------------------------

enum class TokenKind { Zero, Hash, Point, Comma, Percent, Permille, Literal };

struct Token {
    TokenKind kind;
    std::string text;  // For Literal: the literal text (UTF-8).
};

[[noreturn]] void Unsupported(std::string_view pattern, std::string_view why) {
    throw std::invalid_argument(
        fmt::format("numeric pattern \"{}\" is not supported: {}", pattern, why));
}

// Length of the UTF-8 sequence starting with byte `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // The top bits of the lead byte give the length: 0xE2, which starts U+2030, gives 3. A stray
    // continuation byte counts as 1, so the scan still moves forward.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Reads the pattern left to right, so "0.##K" becomes Zero, Point, Hash, Hash and the literal K.
// Quotes and backslashes are resolved here, and later steps see only the text they protect.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view text) {
        // Neighbouring literals are joined because IcuAffix puts quotes around each one: two
        // quoted pieces side by side would meet as '', which ICU reads as an apostrophe.
        if (!tokens.empty() && tokens.back().kind == TokenKind::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({TokenKind::Literal, std::string(text)});
        }
    };
    constexpr std::string_view kPermille = "\xE2\x80\xB0";  // U+2030
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        switch (c) {
            case '0':
                tokens.push_back({TokenKind::Zero, {}});
                ++i;
                continue;
            case '#':
                tokens.push_back({TokenKind::Hash, {}});
                ++i;
                continue;
            case '.':
                tokens.push_back({TokenKind::Point, {}});
                ++i;
                continue;
            case ',':
                tokens.push_back({TokenKind::Comma, {}});
                ++i;
                continue;
            case '%':
                tokens.push_back({TokenKind::Percent, {}});
                ++i;
                continue;
            case ';':
                Unsupported(pattern, "sections (\";\")");
            case '\\': {
                if (i + 1 >= pattern.size()) {
                    Unsupported(pattern, "a \"\\\" at the end");
                }
                // The escape covers a whole UTF-8 sequence, so a character of several bytes is not
                // cut in two.
                const std::size_t n = SequenceLength(static_cast<unsigned char>(pattern[i + 1]));
                literal(pattern.substr(i + 1, n));
                i += 1 + n;
                continue;
            }
            case '\'':
            case '"': {
                // Only the same kind of quote closes the text, so an apostrophe may stand inside
                // double quotes.
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) {
                    Unsupported(pattern, "an unterminated quote");
                }
                literal(pattern.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            case 'E':
            case 'e': {
                // An E begins an exponent only when a 0 follows, directly or after a sign: "0E+0"
                // is refused, while the E in "0 EUR" is plain text.
                const std::size_t next =
                    i + 1 < pattern.size() && (pattern[i + 1] == '+' || pattern[i + 1] == '-')
                        ? i + 2
                        : i + 1;
                if (next < pattern.size() && pattern[next] == '0') {
                    Unsupported(pattern, "exponents");
                }
                break;
            }
            default:
                break;
        }
        // Tested after the switch because the sign is three bytes long and cannot be a case label.
        // Near the end of the pattern substr gives a shorter piece, which simply does not match.
        if (pattern.substr(i, kPermille.size()) == kPermille) {
            tokens.push_back({TokenKind::Permille, {}});
            i += kPermille.size();
            continue;
        }
        const std::size_t n = SequenceLength(static_cast<unsigned char>(c));
        literal(pattern.substr(i, n));
        i += n;
    }
    return tokens;
}

// Builds the text before or after the number from the tokens in [begin, end). The percent and
// permille signs stay unquoted, so ICU still multiplies the value by 100 or 1000 and prints the
// locale's sign; quoted, they would be mere text.
std::string IcuAffix(const std::vector<Token>& tokens, std::size_t begin, std::size_t end,
                     std::string_view pattern) {
    std::string affix;
    for (std::size_t i = begin; i < end; ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
            case TokenKind::Percent:
                affix += '%';
                break;
            case TokenKind::Permille:
                affix += "\xE2\x80\xB0";
                break;
            case TokenKind::Literal: {
                // Quoted: in ICU patterns "-", "+", "E", "¤" and others are special.
                affix += '\'';
                for (const char c : token.text) {
                    affix += c;
                    // An apostrophe inside quotes is written twice in ICU patterns: o'clock
                    // becomes 'o''clock'.
                    if (c == '\'') {
                        affix += '\'';
                    }
                }
                affix += '\'';
                break;
            }
            case TokenKind::Comma:
                Unsupported(pattern, "\",\" outside the digits (scaling)");
            default:
                Unsupported(pattern, "digit placeholders apart from the number");
        }
    }
    return affix;
}

bool IsDigit(TokenKind kind) {
    return kind == TokenKind::Zero || kind == TokenKind::Hash;
}

// Reduces the placeholders to digit counts and writes the number part anew from them, between a
// translated prefix and suffix. "0.##K" has minInt 1, minFrac 0 and maxFrac 2, which gives
// "0.##'K'". It throws std::invalid_argument for what it cannot carry over, rather than format
// differently.
std::string Translate(std::string_view pattern) {
    const std::vector<Token> tokens = Tokenize(pattern);
    // The number: from the first placeholder or point to the last placeholder (or a point
    // right after it: "0." prints no point when there are no fraction digits).
    std::size_t begin = tokens.size();
    // For both begin and last, tokens.size() means that nothing has been found yet.
    std::size_t last = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (begin == tokens.size() &&
            (IsDigit(tokens[i].kind) || tokens[i].kind == TokenKind::Point)) {
            begin = i;
        }
        if (IsDigit(tokens[i].kind)) {
            last = i;
        }
    }
    if (last == tokens.size()) {
        Unsupported(pattern, "no digit placeholder");
    }
    std::size_t end = last + 1;
    if (end < tokens.size() && tokens[end].kind == TokenKind::Point) {
        ++end;
    }

    // Here end stands for no point seen. Since i stays below end, inFraction remains false until
    // the loop has passed a real point.
    std::size_t point = end;
    int minInt = 0;
    int intDigits = 0;
    bool seenZero = false;
    bool grouping = false;
    int minFrac = 0;
    int maxFrac = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const TokenKind kind = tokens[i].kind;
        const bool inFraction = point < i;
        switch (kind) {
            case TokenKind::Zero:
            case TokenKind::Hash:
                if (inFraction) {
                    ++maxFrac;
                    if (kind == TokenKind::Zero) {
                        minFrac = maxFrac;  // Every place up to the last "0" is shown.
                    }
                } else {
                    ++intDigits;
                    seenZero = seenZero || kind == TokenKind::Zero;
                    if (seenZero) {
                        ++minInt;  // Every place from the first "0" on is shown.
                    }
                }
                break;
            case TokenKind::Point:
                if (point != end) {
                    Unsupported(pattern, "more than one \".\"");
                }
                point = i;
                break;
            case TokenKind::Comma:
                if (inFraction) {
                    Unsupported(pattern, "\",\" after the decimal point");
                }
                // The comma needs an integer placeholder somewhere before it and another right
                // after it. "#,0" turns grouping on; in "0,.0" the comma would mean division by a
                // thousand in .NET, and it is refused.
                if (intDigits == 0 || i + 1 >= end || !IsDigit(tokens[i + 1].kind)) {
                    Unsupported(pattern, "\",\" not between integer digits (scaling)");
                }
                grouping = true;
                break;
            default:
                Unsupported(pattern, "text between digit placeholders");
        }
    }

    std::string integer;
    if (grouping) {
        // A comma three places from the right needs at least four places. "#,0" has minInt 1 and
        // becomes "#,##0"; "0,0" has minInt 2 and becomes "#,#00". The comma only switches
        // grouping on, as Pattern sets the locale's own group sizes afterwards.
        const int width = std::max(minInt, 4);
        integer.assign(static_cast<std::size_t>(width - minInt), '#');
        integer.append(static_cast<std::size_t>(minInt), '0');
        integer.insert(integer.size() - 3, 1, ',');
    } else {
        // Extra "#" marks before the first "0" add nothing, so "##0" and "0" both come out as "0".
        integer = minInt > 0 ? std::string(static_cast<std::size_t>(minInt), '0') : "#";
    }
    std::string number = integer;
    if (maxFrac > 0) {
        number += '.';
        number.append(static_cast<std::size_t>(minFrac), '0');
        number.append(static_cast<std::size_t>(maxFrac - minFrac), '#');
    }
    return IcuAffix(tokens, 0, begin, pattern) + number +
           IcuAffix(tokens, end, tokens.size(), pattern);
}

// ---- Locale names ---------------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto lastChar = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, lastChar - first + 1);
}

// ---- Date-time pattern ------------------------------------------------------------------------

// Replaces each run of exactly two 'y' outside quotes by "yyyy"; no-break spaces become spaces.
icu::UnicodeString WidenPattern(const icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    const int32_t n = pattern.length();
    for (int32_t i = 0; i < n;) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            // A doubled apostrophe flips the state twice and so leaves it as it was.
            quoted = !quoted;
            out.append(c);
            ++i;
            continue;
        }
        // The output then has plain spaces, and the pattern agrees with parsed text that has been
        // through NormalizeSpaces.
        if (c == u'\u00A0' || c == u'\u202F') {
            out.append(u' ');
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            int32_t run = 0;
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
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out += ' ';
            // The loop's own step takes the last byte of the sequence, here and in the three-byte
            // case below.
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

// The civil time is counted as if it were UTC, matching the GMT calendar of the date format, so no
// zone or daylight shift enters. UDate counts from 1970-01-01, which the default LocalDateTime
// therefore has to be.
double ToUDate(const LocalDateTime& time) {
    return SecondsBetween(LocalDateTime{}, time) * kMillisecondsPerSecond;
}

LocalDateTime FromUDate(double date) {
    // Rounding down keeps times before the epoch in their own second: -500 ms belongs to second
    // -1, where truncation would give 0.
    const auto seconds = static_cast<std::int64_t>(std::floor(date / kMillisecondsPerSecond));
    return AddSeconds(LocalDateTime{}, seconds);
}

// is_transparent lets the cache be searched with a string_view, without building a string for each
// number formatted. It works because a string and a string_view of the same text have the same
// hash.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// One compiled number pattern. The LocalizedNumberFormatter points into the DecimalFormat's
// internals, so the DecimalFormat lives, unchanged, as long as it does.
struct NumberPattern {
    std::unique_ptr<icu::DecimalFormat> format;
    icu::number::LocalizedNumberFormatter formatter;
};

}  // namespace

// The constructor fixes everything here but patterns, which gains an entry for each new pattern
// and never loses one. Patterns should therefore come from a limited set, not be assembled from
// changing values.
struct IcuCulture::Impl {
    icu::Locale locale;
    std::string name;
    std::unique_ptr<icu::DecimalFormatSymbols> symbols;
    int32_t groupingSize = 3;
    // Zero means that all groups have the primary size. Indian locales use 2, which groups 1234567
    // as 12,34,567.
    int32_t secondaryGroupingSize = 0;
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string minusSign;
    std::string plusSign;
    std::string nanSymbol;
    std::string infinitySymbol;
    std::unique_ptr<icu::SimpleDateFormat> dateTime;
    mutable std::unordered_map<std::string, NumberPattern, StringHash, std::equal_to<>> patterns;

    explicit Impl(std::string_view localeName) {
        const std::string tag = NormalizeLocaleName(localeName);
        UErrorCode status = U_ZERO_ERROR;
        locale = icu::Locale::forLanguageTag(tag, status);
        // A tag such as "und" is well formed but names no language, and is refused along with the
        // malformed ones.
        if (U_FAILURE(status) || locale.isBogus() ||
            std::string_view(locale.getLanguage()).empty()) {
            throw std::runtime_error(fmt::format("unknown locale '{}'", localeName));
        }
        symbols = std::make_unique<icu::DecimalFormatSymbols>(locale, status);
        Check(status, "number symbols");
        // ICU falls back to the process's default locale when it has no data for a language;
        // refuse that rather than format in some other language.
        const icu::Locale valid = symbols->getLocale(ULOC_VALID_LOCALE, status);
        // Only the language is compared, so a region without data of its own may still use the
        // general data of its language.
        if (U_FAILURE(status) ||
            std::string_view(valid.getLanguage()) != std::string_view(locale.getLanguage())) {
            throw std::runtime_error(fmt::format("no ICU locale data for '{}'", localeName));
        }
        status = U_ZERO_ERROR;
        name = locale.toLanguageTag<std::string>(status);
        Check(status, "locale name");

        using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
        decimalSeparator = Utf8(symbols->getSymbol(Symbol::kDecimalSeparatorSymbol));
        groupSeparator = Utf8(symbols->getSymbol(Symbol::kGroupingSeparatorSymbol));
        minusSign = Utf8(symbols->getSymbol(Symbol::kMinusSignSymbol));
        plusSign = Utf8(symbols->getSymbol(Symbol::kPlusSignSymbol));
        nanSymbol = Utf8(symbols->getSymbol(Symbol::kNaNSymbol));
        infinitySymbol = Utf8(symbols->getSymbol(Symbol::kInfinitySymbol));

        // This format is built only to learn the locale's group sizes. Should it not be a
        // DecimalFormat, the defaults stand: groups of 3 and no secondary size.
        std::unique_ptr<icu::NumberFormat> standard(
            icu::NumberFormat::createInstance(locale, status));
        Check(status, "number format");
        if (const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(standard.get())) {
            groupingSize = decimal->getGroupingSize() > 0 ? decimal->getGroupingSize() : 3;
            secondaryGroupingSize = decimal->getSecondaryGroupingSize();
        }

        // Comes last because it uses both locale and name.
        BuildDateTime();
    }

    // Joins the locale's short date and medium time patterns into one format, so that
    // ParseDateTime reads what FormatDateTime writes. For en-US the result is "M/d/yyyy h:mm:ss
    // a".
    void BuildDateTime() {
        std::unique_ptr<icu::DateFormat> date(
            icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
        std::unique_ptr<icu::DateFormat> time(
            icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
        // Only a SimpleDateFormat can give its pattern. The cast also yields null when ICU could
        // not create the format, so the one test below covers both cases.
        const auto* dateSimple = dynamic_cast<const icu::SimpleDateFormat*>(date.get());
        const auto* timeSimple = dynamic_cast<const icu::SimpleDateFormat*>(time.get());
        if (dateSimple == nullptr || timeSimple == nullptr) {
            throw std::runtime_error(fmt::format("no date and time patterns for '{}'", name));
        }
        icu::UnicodeString datePattern;
        icu::UnicodeString timePattern;
        dateSimple->toPattern(datePattern);
        timeSimple->toPattern(timePattern);
        const icu::UnicodeString pattern =
            WidenPattern(datePattern) + icu::UnicodeString(u" ") + WidenPattern(timePattern);

        UErrorCode status = U_ZERO_ERROR;
        dateTime = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        Check(status, "date-time format");
        auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(),
                                                                 locale, status);
        Check(status, "calendar");
        // By default ICU uses the Julian calendar for dates before 15 October 1582, which would
        // shift them by days.
        calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);  // Proleptic.
        Check(status, "calendar");
        // A strict calendar reports 30 February as an error, where a lenient one would roll it
        // over into March.
        calendar->setLenient(false);
        // The format takes ownership of the calendar, hence the release. The zone and leniency are
        // set after this, because they apply to the calendar the format holds at that moment.
        dateTime->adoptCalendar(calendar.release());
        dateTime->setTimeZone(*icu::TimeZone::getGMT());
        dateTime->setLenient(false);
        // The parser has tolerances of its own besides leniency, such as extra white space and
        // partly matching literals. They are switched off so that text has to follow the pattern.
        for (const auto attribute :
             {UDAT_PARSE_ALLOW_WHITESPACE, UDAT_PARSE_ALLOW_NUMERIC,
              UDAT_PARSE_PARTIAL_LITERAL_MATCH, UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH}) {
            dateTime->setBooleanAttribute(attribute, false, status);
        }
        Check(status, "date-time parse options");
    }

    // Gives the compiled form of a .NET pattern, building it on first use. The reference stays
    // good while the cache grows, since an unordered_map does not move its elements and no entry
    // is erased. An unsupported pattern throws before anything is stored, and so throws again on
    // the next use.
    const NumberPattern& Pattern(std::string_view netPattern) const {
        if (const auto it = patterns.find(netPattern); it != patterns.end()) {
            return it->second;
        }
        const std::string icuPattern = Translate(netPattern);
        UErrorCode status = U_ZERO_ERROR;
        // DecimalFormat takes ownership of the symbols it is given, so it gets a copy and the
        // culture keeps its own.
        auto format = std::make_unique<icu::DecimalFormat>(
            Unicode(icuPattern), new icu::DecimalFormatSymbols(*symbols), status);
        Check(status, fmt::format("pattern \"{}\"", netPattern));
        format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);  // Halves away from zero.
        // The translated pattern has groups of three whatever the locale, so the locale's sizes
        // replace them here.
        if (format->isGroupingUsed()) {
            format->setGroupingSize(groupingSize);
            if (secondaryGroupingSize > 0) {
                format->setSecondaryGroupingSize(secondaryGroupingSize);
            }
            format->setMinimumGroupingDigits(1);  // Group 1,000 too (es-ES would not).
        }
        // Taken only after rounding and grouping are set, because the formatter made from it
        // carries the settings of this moment.
        const icu::number::LocalizedNumberFormatter* base = format->toNumberFormatter(status);
        Check(status, fmt::format("pattern \"{}\"", netPattern));
        // UNUM_SIGN_NEGATIVE: a minus on negative numbers, none on a value that rounds to zero.
        icu::number::LocalizedNumberFormatter formatter = base->sign(UNUM_SIGN_NEGATIVE);
        // Moving the unique_ptr leaves the DecimalFormat at the same address, so the formatter's
        // pointers into it still hold.
        return patterns
            .emplace(std::string(netPattern),
                     NumberPattern{std::move(format), std::move(formatter)})
            .first->second;
    }

    // Rounds twice, first to significantDigits and then by the pattern. The double nearest 2.675
    // is slightly below it; 15 digits make it 2.67500000000000, and "0.##" then gives 2.68, where
    // rounding once would give 2.67.
    std::string Format(const NumberPattern& pattern, double value, int significantDigits) const {
        UErrorCode status = U_ZERO_ERROR;
        icu::number::FormattedNumber formatted;
        if (std::isfinite(value)) {
            // .NET takes a double to 15 significant digits (a float to 7) before it applies the
            // pattern's rounding.
            char digits[48];
            // In scientific form the precision counts the digits after the point, hence one less.
            // Fifteen digits with sign, point and a three-digit exponent take at most 22
            // characters, so the buffer is large enough.
            const auto result = std::to_chars(digits, digits + sizeof digits, value,
                                              std::chars_format::scientific, significantDigits - 1);
            formatted = pattern.formatter.formatDecimal(
                icu::StringPiece(digits, static_cast<int32_t>(result.ptr - digits)), status);
        } else {
            // NaN and the infinities have no digits to pass on; ICU writes the locale's symbols
            // for them.
            formatted = pattern.formatter.formatDouble(value, status);
        }
        Check(status, "format number");
        // This string may point into formatted, so it has to be copied out before formatted goes
        // away.
        const icu::UnicodeString& text = formatted.toTempString(status);
        Check(status, "format number");
        return Utf8(text);
    }
};

IcuCulture::IcuCulture(std::string_view localeName) : impl_(std::make_unique<Impl>(localeName)) {}
// The destructor and the moves are defined here because destroying an Impl needs its full
// definition. A moved-from culture has no Impl and may only be destroyed or assigned to.
IcuCulture::~IcuCulture() = default;
IcuCulture::IcuCulture(IcuCulture&&) noexcept = default;
IcuCulture& IcuCulture::operator=(IcuCulture&&) noexcept = default;

IcuCulture IcuCulture::FromEnvironment() {
    std::string name;
    // LC_ALL overrides LANG, as in POSIX, and an empty variable counts as unset. With neither set,
    // the empty name is normalized to en-US.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    try {
        return IcuCulture(name);
    } catch (const std::exception&) {
        return IcuCulture("en-US");
    }
}

// Turns a POSIX locale name into a language tag: "de_DE.UTF-8@euro" gives "de-DE". The suffix is
// cut before the test for "C", so "C.UTF-8" becomes en-US as well. Whether ICU knows the tag is
// left to the Impl constructor.
std::string IcuCulture::NormalizeLocaleName(std::string_view localeName) {
    std::string_view name = Trim(localeName);
    // POSIX form language[_territory][.codeset][@modifier]: drop codeset and modifier.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en-US";
    }
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') {
            c = '-';
        }
    }
    return tag;
}

std::string IcuCulture::Name() const {
    return impl_->name;
}

std::string IcuCulture::FormatNumber(double value, std::string_view pattern) const {
    return impl_->Format(impl_->Pattern(pattern), value, 15);
}

// Widening a float to double is exact, so only the limit of 7 significant digits sets this apart
// from FormatNumber.
std::string IcuCulture::FormatFloat(float value, std::string_view pattern) const {
    return impl_->Format(impl_->Pattern(pattern), static_cast<double>(value), 7);
}

// Takes the shortest digits that read back as the same double and places the separator by hand,
// without grouping. 3600.25 comes as "3.60025e+03": the digits are 360025 and the exponent is 3,
// so four digits go before the separator and "25" after it.
std::string IcuCulture::FormatGeneral(double value) const {
    if (std::isnan(value)) {
        return impl_->nanSymbol;
    }
    if (std::isinf(value)) {
        return value < 0 ? impl_->minusSign + impl_->infinitySymbol : impl_->infinitySymbol;
    }
    if (value == 0.0) {
        return "0";  // Also -0.
    }
    // Shortest round-trip digits: "d.ddde±x".
    char buffer[48];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus but no plus, so the plus of "e+03" is stepped over.
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = value < 0 ? impl_->minusSign : std::string();
    const int count = static_cast<int>(digits.size());
    // Exponents from -4 to 14 are written in plain notation, the rest in scientific form: 1e15
    // gives "1E+15" and 0.00001 gives "1E-05" with en-US signs.
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            // Missing places are filled with zeros: 29000 has the digits "29" and exponent 4, so
            // three zeros follow.
            if (count <= integerDigits) {
                out += digits;
                out.append(static_cast<std::size_t>(integerDigits - count), '0');
            } else {
                out += digits.substr(0, static_cast<std::size_t>(integerDigits));
                out += impl_->decimalSeparator;
                out += digits.substr(static_cast<std::size_t>(integerDigits));
            }
        } else {
            out += '0';
            out += impl_->decimalSeparator;
            // For 0.00012 the digits are "12" and the exponent is -4, so three zeros go between
            // the separator and the digits.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += impl_->decimalSeparator;
            out += digits.substr(1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? impl_->minusSign : impl_->plusSign,
                           exponent < 0 ? -exponent : exponent);
    }
    return out;
}

namespace {

constexpr std::string_view kWhite = " \t\n\v\f\r";

// A cursor over number text with the culture's symbols.
struct Scanner {
    std::string_view text;
    std::size_t pos = 0;

    // Steps past the symbol if the text continues with it. An empty symbol never matches;
    // otherwise the digit loop in ParseFloat would not end for a locale with an empty group
    // separator.
    bool Take(std::string_view symbol) {
        if (!symbol.empty() && text.substr(pos, symbol.size()) == symbol) {
            pos += symbol.size();
            return true;
        }
        return false;
    }
    void SkipWhite() {
        while (pos < text.size() && kWhite.find(text[pos]) != std::string_view::npos) {
            ++pos;
        }
    }
    bool AtDigit() const { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; }
    bool AtEnd() const { return pos == text.size(); }
};

// Optional sign: the culture's, or ASCII. Returns true for minus.
bool TakeSign(Scanner& in, const std::string& minus, const std::string& plus) {
    // The locale's own sign is tried before the ASCII one, since some locales, Swedish among them,
    // write U+2212 while keyboards give "-". Without a sign nothing is consumed and the number
    // counts as positive.
    if (in.Take(minus) || in.Take("-")) {
        return true;
    }
    if (!in.Take(plus)) {
        in.Take("+");
    }
    return false;
}

// Tells whether the locale groups with a no-break space, as French does. ParseFloat then takes an
// ordinary space as a group separator too.
bool IsUnicodeSpace(std::string_view separator) {
    return separator == "\xC2\xA0" || separator == "\xE2\x80\xAF";
}

}  // namespace

// Accepts white space, a sign, digits and white space again, and nothing else. Group separators
// are refused, so "1,000" is no integer here even in en-US.
std::optional<int> IcuCulture::ParseInt(std::string_view text) const {
    Scanner in{text};
    in.SkipWhite();
    const bool negative = TakeSign(in, impl_->minusSign, impl_->plusSign);
    if (!in.AtDigit()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    while (in.AtDigit()) {
        value = value * 10 + (text[in.pos] - '0');
        // The bound is one above the largest int because the sign is applied later and -2147483648
        // is valid. Stopping here also keeps the 64-bit value from overflowing on long input.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) {
            return std::nullopt;
        }
        ++in.pos;
    }
    in.SkipWhite();
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    value = negative ? -value : value;
    // Refuses a positive 2147483648, which the loop let through for the sake of its negative.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Collects integer digits, fraction and exponent apart, rebuilds them as plain ASCII and leaves
// the conversion to std::from_chars. With German symbols "1.234,5" gives integer "1234" and
// fraction "5", and so "1234.5".
std::optional<float> IcuCulture::ParseFloat(std::string_view text) const {
    Scanner in{text};
    in.SkipWhite();
    const bool negative = TakeSign(in, impl_->minusSign, impl_->plusSign);

    auto finish = [&](float value) -> std::optional<float> {
        in.SkipWhite();
        if (!in.AtEnd()) {
            return std::nullopt;
        }
        return value;
    };
    // The sign has been read by now, so a signed NaN is accepted and its sign dropped.
    if (in.Take(impl_->nanSymbol)) {
        return finish(std::numeric_limits<float>::quiet_NaN());
    }
    if (in.Take(impl_->infinitySymbol) || in.Take("Infinity")) {
        return finish(negative ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity());
    }

    std::string integer;
    std::string fraction;
    std::string exponent;
    bool exponentNegative = false;
    const bool spaceGroups = IsUnicodeSpace(impl_->groupSeparator);
    while (true) {
        // A separator is taken only after a first digit, so ",5" in en-US ends the loop at once
        // and is then refused for want of digits.
        if (in.AtDigit()) {
            integer += text[in.pos++];
        } else if (!integer.empty() &&
                   (in.Take(impl_->groupSeparator) || (spaceGroups && in.Take(" ")))) {
            // Group separators among the integer digits are skipped, wherever they stand.
        } else {
            break;
        }
    }
    if (in.Take(impl_->decimalSeparator)) {
        while (in.AtDigit()) {
            fraction += text[in.pos++];
        }
    }
    // Digits on one side of the separator are enough: "5." and ".5" pass in en-US, "." alone does
    // not.
    if (integer.empty() && fraction.empty()) {
        return std::nullopt;
    }
    if (in.Take("e") || in.Take("E")) {
        exponentNegative = TakeSign(in, impl_->minusSign, impl_->plusSign);
        // An exponent mark without digits makes the whole text invalid: "5e" is not read as 5.
        if (!in.AtDigit()) {
            return std::nullopt;
        }
        while (in.AtDigit()) {
            exponent += text[in.pos++];
        }
    }

    // Rebuilt in the C locale for std::from_chars: "-123.45e-6".
    std::string ascii = negative ? "-" : "";
    ascii += integer.empty() ? "0" : integer;
    if (!fraction.empty()) {
        ascii += '.';
        ascii += fraction;
    }
    if (!exponent.empty()) {
        ascii += exponentNegative ? "e-" : "e";
        ascii += exponent;
    }
    float value = 0.0f;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large (rejected) or too small (zero)? Compare the decimal magnitude with 10^0.
        long long magnitude = 0;
        // The magnitude is the power of ten just above the number. "1e50" has one integer digit,
        // so 1 + 50 = 51 and it is refused; "0.001e-60" has two zeros before its first fraction
        // digit, so -2 - 60 = -62 and it becomes zero.
        const auto firstNonZero = integer.find_first_not_of('0');
        if (firstNonZero != std::string::npos) {
            magnitude = static_cast<long long>(integer.size() - firstNonZero);
        } else {
            const auto k = fraction.find_first_not_of('0');
            magnitude = k == std::string::npos ? 0 : -static_cast<long long>(k);
        }
        long long e = 0;
        for (const char c : exponent) {
            // The cap keeps a very long exponent from overflowing while leaving it far beyond a
            // float's range.
            e = std::min(e * 10 + (c - '0'), 1000000000LL);
        }
        magnitude += exponentNegative ? -e : e;
        if (magnitude > 0) {
            return std::nullopt;  // Beyond the float range.
        }
        value = negative ? -0.0f : 0.0f;
    } else if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return finish(value);
}

std::string IcuCulture::FormatDateTime(const LocalDateTime& time) const {
    icu::UnicodeString out;
    impl_->dateTime->format(ToUDate(time), out);
    return Utf8(out);
}

std::optional<LocalDateTime> IcuCulture::ParseDateTime(std::string_view text) const {
    const icu::UnicodeString input = Unicode(NormalizeSpaces(text));
    if (input.isEmpty() || u_isUWhiteSpace(input.char32At(0))) {
        return std::nullopt;  // ICU would skip leading white space.
    }
    icu::ParsePosition position(0);
    const UDate date = impl_->dateTime->parse(input, position);
    // ICU reports a failure through the position, not by an exception. The index must also reach
    // the end, or a valid date followed by other text would be accepted.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    LocalDateTime result = FromUDate(date);
    if (!IsValid(result)) {
        return std::nullopt;
    }
    return result;
}

// Gives the pattern actually in use, with its widened year and plain spaces, not the locale's own.
std::string IcuCulture::DateTimePattern() const {
    icu::UnicodeString pattern;
    impl_->dateTime->toPattern(pattern);
    return Utf8(pattern);
}

std::string IcuCulture::TranslatePattern(std::string_view netPattern) {
    return Translate(netPattern);
}

}  // namespace platform
