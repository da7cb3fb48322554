/*
 * Formats and reads numbers, dates and times by one locale's conventions, using ICU for the
 * locale's data and for parsing. The constructor of Impl resolves the locale once, forces Latin
 * digits and builds the symbols, two strict number parsers and the date-time format that the
 * public methods then share. Numbers go out through cached patterns or, in FormatGeneral, through
 * digits laid out by hand. Text comes in through ParseWhole, which strips sign and group
 * separators before ICU sees it and accepts only a full match. Unreadable text gives nullopt,
 * while an unusable locale throws from the constructor.
 */
#include "platform/culture/IcuCulture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/culture/IcuDateTimeFormat.h"
#include "platform/culture/IcuText.h"
#include "platform/culture/LocaleName.h"
#include "platform/culture/NumberPattern.h"
#include "platform/culture/NumberSymbols.h"

namespace platform {
namespace {

// With std::equal_to<> as the comparer, this lets the pattern cache be searched by string_view, so
// a hit builds no std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

icu::Locale ParseLocale(std::string_view localeName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(NormalizeLocaleName(localeName), status);
    // The language is checked apart from the status, since a well-formed tag such as "und" parses
    // without error yet names no language.
    if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
        throw std::runtime_error(fmt::format("unknown locale '{}'", localeName));
    }
    return locale;
}

// ICU's strict parser over the culture's number format, without grouping (the caller takes the
// group separators out, as .NET accepts them anywhere among the integer digits).
std::unique_ptr<icu::DecimalFormat> MakeParser(const icu::Locale& locale, bool integerOnly) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    CheckIcu(status, "number format");
    // For a moment both pointers hold the same object. A failed cast leaves parser null and format
    // still the owner, so the throw below frees it once; a good cast must be followed by release()
    // before anything can throw, or it would be freed twice.
    std::unique_ptr<icu::DecimalFormat> parser(dynamic_cast<icu::DecimalFormat*>(format.get()));
    if (!parser) {
        throw std::runtime_error(fmt::format("no decimal format for '{}'", locale.getName()));
    }
    format.release();
    parser->setLenient(false);
    parser->setGroupingUsed(false);
    // For integers, parsing stops at a decimal separator or an exponent, so "1.5" and "1E3" end
    // short of the text and ParseWhole turns them down.
    parser->setParseIntegerOnly(integerOnly);
    parser->setParseNoExponent(integerOnly);
    return parser;
}

constexpr std::string_view kWhite = " \t\n\v\f\r";

// Only the ASCII characters in kWhite are trimmed, so a no-break space at either end stays. The
// result is a view into the caller's text.
std::string_view TrimWhite(std::string_view text) {
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// An empty prefix counts as not found. Otherwise the loop in ParseWhole would never end for a
// culture with an empty group separator, as it would match without consuming anything.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!prefix.empty() && text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}

// A number symbol without the bidirectional marks ICU wraps around some of them (ar-EG's minus
// is U+200E and "-"): direction is left to drawing.
std::string SymbolText(const icu::DecimalFormatSymbols& symbols,
                       icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    icu::UnicodeString text = symbols.getSymbol(which);
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C'}) {
        text.findAndReplace(icu::UnicodeString(mark), icu::UnicodeString());
    }
    return Utf8(text);
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

struct IcuCulture::Impl {
    std::string name;
    NumberSymbols symbols;
    std::string plusSign;
    std::unique_ptr<icu::DecimalFormat> floatParser;
    std::unique_ptr<icu::DecimalFormat> intParser;
    std::optional<IcuDateTimeFormat> dateTime;
    // Mutable because Pattern fills it from the const format methods. Entries are not removed, so
    // it grows by one for each distinct pattern string.
    mutable std::unordered_map<std::string, NumberPattern, StringHash, std::equal_to<>> patterns;

    explicit Impl(std::string_view localeName) {
        icu::Locale locale = ParseLocale(localeName);
        UErrorCode status = U_ZERO_ERROR;
        // Taken before the numbers keyword is set, so the reported name does not carry the forced
        // "latn".
        name = locale.toLanguageTag<std::string>(status);
        CheckIcu(status, "locale name");
        // Latin digits whatever the locale's own numbering system (Arabic-Indic in ar-EG, or
        // one asked for with "-u-nu-").
        locale.setKeywordValue("numbers", "latn", status);
        CheckIcu(status, "numbering system");

        const icu::DecimalFormatSymbols icuSymbols(locale, status);
        CheckIcu(status, "number symbols");
        // ICU falls back to the process's default locale when it has no data for a language;
        // refuse that rather than format in some other language.
        const icu::Locale valid = icuSymbols.getLocale(ULOC_VALID_LOCALE, status);
        // Only the language has to match: data found under the bare language for an unknown region
        // is accepted, while a fall back to the root or to another language is refused.
        if (U_FAILURE(status) ||
            std::string_view(valid.getLanguage()) != std::string_view(locale.getLanguage())) {
            throw std::runtime_error(fmt::format("no ICU locale data for '{}'", localeName));
        }
        using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
        symbols.decimalSeparator = SymbolText(icuSymbols, Symbol::kDecimalSeparatorSymbol);
        symbols.groupSeparator = SymbolText(icuSymbols, Symbol::kGroupingSeparatorSymbol);
        symbols.minusSign = SymbolText(icuSymbols, Symbol::kMinusSignSymbol);
        symbols.nanSymbol = SymbolText(icuSymbols, Symbol::kNaNSymbol);
        symbols.infinitySymbol = SymbolText(icuSymbols, Symbol::kInfinitySymbol);
        plusSign = SymbolText(icuSymbols, Symbol::kPlusSignSymbol);

        floatParser = MakeParser(locale, false);
        intParser = MakeParser(locale, true);
        // Turning grouping off in MakeParser leaves the sizes readable. With a size of 0 the
        // defaults in NumberSymbols stand; hi-IN, which writes 12,34,567, has 3 as its first size
        // and 2 as its secondary one.
        if (floatParser->getGroupingSize() > 0) {
            symbols.groupingSize = floatParser->getGroupingSize();
            symbols.secondaryGroupingSize = floatParser->getSecondaryGroupingSize();
        }
        dateTime.emplace(locale);
    }

    // The returned reference stays good while later patterns are added, since an unordered_map
    // does not move its elements on a rehash. If Parse throws, nothing is cached.
    const NumberPattern& Pattern(std::string_view netPattern) const {
        if (const auto it = patterns.find(netPattern); it != patterns.end()) {
            return it->second;
        }
        return patterns.emplace(std::string(netPattern), NumberPattern::Parse(netPattern))
            .first->second;
    }

    // The text with one leading sign taken off; nullopt for a second sign.
    std::optional<std::pair<bool, std::string_view>> SplitSign(std::string_view text) const {
        // True means minus, false plus, nullopt no sign. The ASCII signs are tried after the
        // culture's own, so "-5" also reads where the culture's minus is U+2212.
        const auto takeSign = [&](std::string_view& rest) -> std::optional<bool> {
            if (TakePrefix(rest, symbols.minusSign) || TakePrefix(rest, "-")) return true;
            if (TakePrefix(rest, plusSign) || TakePrefix(rest, "+")) return false;
            return std::nullopt;
        };
        const bool negative = takeSign(text).value_or(false);
        std::string_view rest = text;
        // This tests whether a sign was found, not which one: an optional holding false is still
        // true here, so "-+5" is refused. It looks at a copy, leaving text just past the first
        // sign.
        if (takeSign(rest)) {
            return std::nullopt;
        }
        return std::pair{negative, text};
    }

    // ICU's reading of the whole of `text`, a sign and an unsigned number; nullopt when ICU
    // stops short of the end. With `groups`, group separators right after an integer digit
    // are taken out first.
    std::optional<icu::Formattable> ParseWhole(const icu::DecimalFormat& parser,
                                               std::string_view text, bool groups) const {
        const auto split = SplitSign(TrimWhite(text));
        if (!split) {
            return std::nullopt;
        }
        auto [negative, rest] = *split;
        // The number is rebuilt with an ASCII "-" in place of whichever minus was written, and a
        // plus is dropped.
        std::string number = negative ? "-" : "";
        // A no-break space groups digits in fr-FR; a plain space does there too.
        const bool spaceGroups =
            symbols.groupSeparator == "\xC2\xA0" || symbols.groupSeparator == "\xE2\x80\xAF";
        // In en-US, "-1,234.5" becomes "-1234.5": the comma follows a digit and is skipped, then
        // "." ends the loop and ".5" is appended unchanged. Separators after that point stay in,
        // and the parser, with grouping off, stops at them. As number.back() is still a digit
        // after a skipped separator, "1,,234" also gives "1234".
        while (!rest.empty()) {
            if (IsAsciiDigit(rest.front())) {
                number += rest.front();
                rest.remove_prefix(1);
            } else if (!groups || number.empty() || !IsAsciiDigit(number.back()) ||
                       !(TakePrefix(rest, symbols.groupSeparator) ||
                         (spaceGroups && TakePrefix(rest, " ")))) {
                break;
            }
        }
        number += rest;
        const icu::UnicodeString input = Unicode(number);
        icu::Formattable result;
        icu::ParsePosition position(0);
        parser.parse(input, result, position);
        // Empty input needs its own test, because position 0 would equal its length. Index and
        // length both count UTF-16 units.
        if (input.isEmpty() || position.getErrorIndex() >= 0 ||
            position.getIndex() != input.length()) {
            return std::nullopt;
        }
        return result;
    }
};

IcuCulture::IcuCulture(std::string_view localeName) : impl_(std::make_unique<Impl>(localeName)) {}
// Defaulted here rather than in the class, because unique_ptr needs the complete Impl to destroy
// it. A moved-from object has a null impl_ and may only be destroyed or assigned to.
IcuCulture::~IcuCulture() = default;
IcuCulture::IcuCulture(IcuCulture&&) noexcept = default;
IcuCulture& IcuCulture::operator=(IcuCulture&&) noexcept = default;

IcuCulture IcuCulture::FromEnvironment() {
    // Covers both a bad name in the environment and a locale ICU has no data for. If "en-US"
    // cannot be built either, that exception reaches the caller.
    try {
        return IcuCulture(LocaleNameFromEnvironment());
    } catch (const std::exception&) {
        return IcuCulture("en-US");
    }
}

std::string IcuCulture::Name() const {
    return impl_->name;
}

void IcuCulture::FormatNumberTo(double value, std::string_view pattern, std::string& out) const {
    impl_->Pattern(pattern).Format(value, 15, impl_->symbols, out);
}

void IcuCulture::FormatFloatTo(float value, std::string_view pattern, std::string& out) const {
    // Widening a float to double is exact, so the value itself is unchanged.
    impl_->Pattern(pattern).Format(static_cast<double>(value), 7, impl_->symbols, out);
}

std::string IcuCulture::FormatGeneral(double value) const {
    const NumberSymbols& symbols = impl_->symbols;
    if (std::isnan(value)) {
        return symbols.nanSymbol;
    }
    if (std::isinf(value)) {
        return value < 0 ? symbols.minusSign + symbols.infinitySymbol : symbols.infinitySymbol;
    }
    if (value == 0.0) {
        return "0";  // Also -0.
    }
    // Shortest round-trip digits: "d.ddde±x".
    char buffer[48];
    // The shortest scientific form of a double takes at most 24 characters, so the buffer cannot
    // run out and the error code is not looked at.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    // Keeps the digits alone: "-1.5e+20" gives "15", and the sign is put back below in the
    // culture's form.
    for (const char c : text.substr(0, e)) {
        if (IsAsciiDigit(c)) {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a leading '-' but not a '+', so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = value < 0 ? symbols.minusSign : std::string();
    const int count = static_cast<int>(digits.size());
    // Exponents -4 to 14 are written out in full: 1e14 gives fifteen digits, 1e15 gives "1E+15",
    // 0.0001 stays as it is and 0.00001 gives "1E-05".
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            // 1200 has digits "12" and exponent 3, so four integer digits are due and two zeros
            // are added. 123.45 has "12345" and exponent 2, so it splits after the third digit.
            if (count <= integerDigits) {
                out += digits;
                out.append(static_cast<std::size_t>(integerDigits - count), '0');
            } else {
                out += digits.substr(0, static_cast<std::size_t>(integerDigits));
                out += symbols.decimalSeparator;
                out += digits.substr(static_cast<std::size_t>(integerDigits));
            }
        } else {
            out += '0';
            out += symbols.decimalSeparator;
            // For 0.0012 the exponent is -3, so two zeros go between the separator and "12".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += symbols.decimalSeparator;
            out += digits.substr(1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? symbols.minusSign : impl_->plusSign,
                           exponent < 0 ? -exponent : exponent);
    }
    return out;
}

std::optional<int> IcuCulture::ParseInt(std::string_view text) const {
    const auto parsed = impl_->ParseWhole(*impl_->intParser, text, false);
    if (!parsed) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::int64_t value = parsed->getInt64(status);
    // getInt64 fails beyond 64 bits; the comparisons catch what fits there but not in an int, such
    // as 3000000000.
    if (U_FAILURE(status) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> IcuCulture::ParseFloat(std::string_view text) const {
    // ICU knows the culture's infinity symbol but not the spelled-out name .NET also reads.
    if (const auto split = impl_->SplitSign(TrimWhite(text));
        split && (split->second == impl_->symbols.infinitySymbol || split->second == "Infinity")) {
        const float infinity = std::numeric_limits<float>::infinity();
        return split->first ? -infinity : infinity;
    }
    const auto parsed = impl_->ParseWhole(*impl_->floatParser, text, true);
    if (!parsed) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const double value = parsed->getDouble(status);
    // Beyond the float range, or beyond the double range, which ICU reads as infinity.
    if (U_FAILURE(status) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::string IcuCulture::FormatDateTime(const LocalDateTime& time) const {
    // dateTime always holds a value here, because the constructor of Impl either fills it or
    // throws.
    return impl_->dateTime->Format(time);
}

std::optional<LocalDateTime> IcuCulture::ParseDateTime(std::string_view text) const {
    return impl_->dateTime->Parse(text);
}

std::string IcuCulture::FormatShortTime(const LocalDateTime& time) const {
    return impl_->dateTime->FormatShortTime(time);
}

std::string IcuCulture::DateTimePattern() const {
    return impl_->dateTime->Pattern();
}

}  // namespace platform
