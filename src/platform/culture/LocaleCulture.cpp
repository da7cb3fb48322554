/*
 * Formats and parses numbers, dates and times by the conventions of one locale. The constructor
 * normalises the locale's name and loads the number symbols at once, while the date patterns wait
 * for the first call that needs them. Custom numeric patterns go through a cache in Impl to a
 * compiled NumberPattern, which writes the text with the loaded symbols; FormatGeneral lays out
 * its digits itself. Parsing takes off white space and one sign first, and decimal text is then
 * rebuilt as plain ASCII for the number reader. The caches change inside const methods, without
 * locking.
 */
#include "platform/culture/LocaleCulture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/core/FloatChars.h"
#include "platform/core/StringHash.h"
#include "platform/culture/DatePattern.h"
#include "platform/culture/LocaleData.h"
#include "platform/culture/LocaleName.h"
#include "platform/culture/NumberPattern.h"
#include "platform/culture/NumberSymbols.h"

namespace platform {
namespace {

// ASCII white space only: a no-break space at either end of a number is not trimmed, and the
// number parsers reject it there.
constexpr std::string_view kWhite = " \t\n\v\f\r";

std::string_view TrimWhite(std::string_view text) {
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// Moves `text` past `prefix` only on a match. An empty prefix never matches; otherwise a locale
// symbol that is empty would count as found everywhere, and SplitSign would see a sign in front of
// plain digits.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!prefix.empty() && text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}

// A plain range test, so it also holds for the bytes of multi-byte symbols, which can be negative
// as char.
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

struct LocaleCulture::Impl {
    struct DatePatterns {
        DatePattern dateTime;
        DatePattern shortTime;

        explicit DatePatterns(const LocaleDates& locale)
            : dateTime(locale.dateTimePattern, locale.am, locale.pm),
              shortTime(locale.shortTimePattern, locale.am, locale.pm) {}
    };

    // Declared before `data`, which the constructor loads from this member: the parameter has been
    // moved from by then.
    std::string localeName;  // as the locale data was loaded for
    LocaleData data;
    mutable std::optional<DatePatterns> dates;  // loaded at the first date
    // Keyed by the pattern's text; a string_view finds its entry without a std::string being
    // built.
    mutable std::unordered_map<std::string, NumberPattern, StringHash, std::equal_to<>> patterns;
    // The patterns used last, the latest first, which most calls ask for again (a count-up
    // formats its height every frame among the amounts' patterns): found without hashing. The
    // map's entries stay where they are as it grows.
    using PatternEntry = std::pair<const std::string, NumberPattern>;
    // Filled slots come first and null ones after them. The pointers lead into `patterns`, so
    // nothing may be erased from that map while they are kept.
    mutable std::array<const PatternEntry*, 4> recentPatterns{};

    explicit Impl(std::string normalizedName)
        : localeName(std::move(normalizedName)), data(LoadLocaleData(localeName)) {}

    // If loading throws, `dates` stays empty and the next call tries again.
    const DatePatterns& Dates() const {
        if (!dates) dates.emplace(LoadLocaleDates(localeName));
        return *dates;
    }

    // Returns the compiled pattern and moves it to the front of the recent ones. A pattern that
    // does not parse throws before either cache has changed.
    const NumberPattern& Pattern(std::string_view netPattern) const {
        auto recent = recentPatterns.begin();
        for (; recent != recentPatterns.end(); ++recent) {
            // A null slot ends the search, as no filled one can follow it. Stopping there also
            // gives the new pointer its place.
            if (!*recent || (*recent)->first == netPattern) break;
        }
        if (recent == recentPatterns.end() || !*recent) {
            auto it = patterns.find(netPattern);
            if (it == patterns.end()) {
                it = patterns.emplace(std::string(netPattern), NumberPattern::Parse(netPattern))
                         .first;
            }
            if (recent == recentPatterns.end()) --recent;  // In place of the one used longest ago.
            *recent = &*it;
        }
        // Brings the slot to the front and shifts those before it back by one: with A, B, C, D
        // stored, asking for C gives C, A, B, D, and a new E then gives E, C, A, B.
        std::rotate(recentPatterns.begin(), recent, recent + 1);
        return recentPatterns.front()->second;
    }

    // The text with one leading sign taken off; nullopt for a second sign.
    std::optional<std::pair<bool, std::string_view>> SplitSign(std::string_view text) const {
        const auto takeSign = [&](std::string_view& rest) -> std::optional<bool> {
            if (TakePrefix(rest, data.symbols.minusSign) || TakePrefix(rest, "-")) return true;
            if (TakePrefix(rest, data.plusSign) || TakePrefix(rest, "+")) return false;
            return std::nullopt;
        };
        // No sign counts as positive. The culture's own sign is tried before the ASCII one, which
        // is accepted in every locale.
        const bool negative = takeSign(text).value_or(false);
        std::string_view rest = text;
        // Tests whether a sign was found, not which one: "-+5" is refused although the second sign
        // is a plus.
        if (takeSign(rest)) {
            return std::nullopt;
        }
        return std::pair{negative, text};
    }

    // [sign]digits as a whole, in the 32-bit range.
    std::optional<int> ParseInteger(std::string_view text) const {
        const auto split = SplitSign(TrimWhite(text));
        if (!split || split->second.empty()) return std::nullopt;
        const auto [negative, digits] = *split;
        // Gathered as a 64-bit magnitude, so that 2147483648 can be held until the sign is
        // applied.
        std::int64_t value = 0;
        for (const char c : digits) {
            if (!IsAsciiDigit(c)) return std::nullopt;
            value = value * 10 + (c - '0');
            // Checked at each digit, which keeps a long run of digits from overflowing the 64-bit
            // value too. One above the int maximum passes here, because -2147483648 is valid;
            // without the minus, the range check below rejects it.
            if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
        }
        value = negative ? -value : value;
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    // [sign]digits[separator digits][e[sign]digits] as a whole, group separators allowed right
    // after an integer digit; the value as a double.
    std::optional<double> ParseDecimal(std::string_view text) const {
        const auto split = SplitSign(TrimWhite(text));
        if (!split) return std::nullopt;
        const bool negative = split->first;
        std::string_view rest = split->second;
        const NumberSymbols& symbols = data.symbols;
        // A no-break space groups digits in fr-FR; a plain space does there too.
        const bool spaceGroups =
            symbols.groupSeparator == "\xC2\xA0" || symbols.groupSeparator == "\xE2\x80\xAF";
        // The text rewritten for ParseDoubleChars: ASCII sign and digits, "." for the point, no
        // group separators. In de-DE "-1.234,5" becomes "-1234.5".
        std::string number = negative ? "-" : "";
        // Counts integer and fraction digits together, so ".5" and "5." pass while a lone
        // separator does not.
        int mantissaDigits = 0;
        const auto takeDigits = [&] {
            while (!rest.empty() && IsAsciiDigit(rest.front())) {
                number += rest.front();
                rest.remove_prefix(1);
                ++mantissaDigits;
            }
        };
        for (;;) {
            takeDigits();
            // A separator counts only after a digit, so one in front of the number is left in
            // `rest` and fails later.
            if (mantissaDigits == 0 || !(TakePrefix(rest, symbols.groupSeparator) ||
                                         (spaceGroups && TakePrefix(rest, " ")))) {
                break;
            }
            // Each separator needs a digit right after it, which rules out "1,,2" and "1," in
            // en-US. Group sizes are not checked: "1,2,3" reads as 123.
            if (rest.empty() || !IsAsciiDigit(rest.front())) return std::nullopt;
        }
        if (TakePrefix(rest, symbols.decimalSeparator)) {
            number += '.';
            takeDigits();
        }
        if (mantissaDigits == 0) return std::nullopt;
        if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
            rest.remove_prefix(1);
            number += 'e';
            if (TakePrefix(rest, symbols.minusSign) || TakePrefix(rest, "-")) {
                number += '-';
            } else if (!TakePrefix(rest, data.plusSign)) {
                TakePrefix(rest, "+");
            }
            // An exponent mark without digits makes the whole text invalid rather than ending the
            // number before it.
            if (rest.empty() || !IsAsciiDigit(rest.front())) return std::nullopt;
            while (!rest.empty() && IsAsciiDigit(rest.front())) {
                number += rest.front();
                rest.remove_prefix(1);
            }
        }
        if (!rest.empty()) return std::nullopt;
        double value = 0.0;
        const auto read = ParseDoubleChars(number.data(), number.data() + number.size(), value);
        // The infinity carries no sign because ParseFloat, the caller, rejects it by its
        // magnitude.
        if (read.ec == std::errc::result_out_of_range) {
            // Beyond the double's range: beyond every float too, or below its smallest.
            return number.find("e-") != std::string::npos ? 0.0
                                                          : std::numeric_limits<double>::infinity();
        }
        if (read.ec != std::errc() || read.ptr != number.data() + number.size()) {
            return std::nullopt;
        }
        return value;
    }
};

LocaleCulture::LocaleCulture(std::string_view localeName)
    : impl_(std::make_unique<Impl>(NormalizeLocaleName(localeName))) {}
// Defined here, where Impl is complete, as the unique_ptr needs. A move hands over the pointer and
// leaves Impl where it is, so its pointers into the pattern cache stay valid; the moved-from
// object has no Impl and can only be assigned to or destroyed.
LocaleCulture::~LocaleCulture() = default;
LocaleCulture::LocaleCulture(LocaleCulture&&) noexcept = default;
LocaleCulture& LocaleCulture::operator=(LocaleCulture&&) noexcept = default;

LocaleCulture LocaleCulture::FromEnvironment() {
    try {
        return LocaleCulture(LocaleNameFromEnvironment());
    } catch (const std::exception&) {
        // Built outside the try block, so a failure to load en-US itself reaches the caller.
        return LocaleCulture("en-US");
    }
}

std::string LocaleCulture::Name() const {
    return impl_->data.name;
}

void LocaleCulture::FormatNumberTo(double value, std::string_view pattern, std::string& out) const {
    impl_->Pattern(pattern).Format(value, 15, impl_->data.symbols, out);
}

void LocaleCulture::FormatFloatTo(float value, std::string_view pattern, std::string& out) const {
    impl_->Pattern(pattern).Format(static_cast<double>(value), 7, impl_->data.symbols, out);
}

// Takes the shortest digits and the decimal exponent from the scientific text, then places the
// point itself. 29.5 gives digits "295" and exponent 1, so two digits go before the separator.
std::string LocaleCulture::FormatGeneral(double value) const {
    const NumberSymbols& symbols = impl_->data.symbols;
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
    const auto result = ShortestScientificChars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    // Keeps the digits alone; the point and a minus are dropped, as the culture's own are written
    // below.
    for (const char c : text.substr(0, e)) {
        if (IsAsciiDigit(c)) {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept a leading "+", so it is stepped over.
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = value < 0 ? symbols.minusSign : std::string();
    const int count = static_cast<int>(digits.size());
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            if (count <= integerDigits) {
                out += digits;
                // Zeros fill the places up to the point: 300 has digits "3" and exponent 2, so two
                // are added.
                out.append(static_cast<std::size_t>(integerDigits - count), '0');
            } else {
                out += digits.substr(0, static_cast<std::size_t>(integerDigits));
                out += symbols.decimalSeparator;
                out += digits.substr(static_cast<std::size_t>(integerDigits));
            }
        } else {
            out += '0';
            out += symbols.decimalSeparator;
            // 0.0001 has exponent -4: three zeros follow the separator, then the digit "1".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += symbols.decimalSeparator;
            out += digits.substr(1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? symbols.minusSign : impl_->data.plusSign,
                           exponent < 0 ? -exponent : exponent);
    }
    return out;
}

std::optional<int> LocaleCulture::ParseInt(std::string_view text) const {
    return impl_->ParseInteger(text);
}

// The names for infinity and NaN are compared first, since ParseDecimal accepts digits only. A
// sign before NaN is allowed and has no effect.
std::optional<float> LocaleCulture::ParseFloat(std::string_view text) const {
    // The culture's infinity symbol, and the spelled-out name .NET also reads.
    if (const auto split = impl_->SplitSign(TrimWhite(text));
        split &&
        (split->second == impl_->data.symbols.infinitySymbol || split->second == "Infinity")) {
        const float infinity = std::numeric_limits<float>::infinity();
        return split->first ? -infinity : infinity;
    }
    if (const auto split = impl_->SplitSign(TrimWhite(text));
        split && split->second == impl_->data.symbols.nanSymbol) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const auto value = impl_->ParseDecimal(text);
    // Beyond the float range, or beyond the double range.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::string LocaleCulture::FormatDateTime(const LocalDateTime& time) const {
    return impl_->Dates().dateTime.Format(time);
}

std::optional<LocalDateTime> LocaleCulture::ParseDateTime(std::string_view text) const {
    return impl_->Dates().dateTime.Parse(text);
}

std::string LocaleCulture::FormatShortTime(const LocalDateTime& time) const {
    return impl_->Dates().shortTime.Format(time);
}

std::string LocaleCulture::DateTimePattern() const {
    return impl_->Dates().dateTime.pattern();
}

}  // namespace platform
