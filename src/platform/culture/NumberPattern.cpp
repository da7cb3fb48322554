/*
 * Compiles .NET custom numeric patterns and formats numbers with them. Parse splits the pattern
 * into tokens, finds the run of digit placeholders and reduces it to a few counts, a grouping
 * flag, a scale and the literal text on both sides; what it cannot express throws
 * std::invalid_argument. Format then works from those fields alone: it rounds the value's decimal
 * digits as a whole number, turns them into characters and writes them around the point with the
 * culture's symbols. Rounding comes before layout, because it can add a digit or turn the value
 * into zero.
 */
#include "platform/culture/NumberPattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/core/FloatChars.h"
#include "platform/core/PowersOfTen.h"

namespace platform {
namespace {

enum class TokenKind { Zero, Hash, Point, Comma, Percent, Permille, Literal };

struct Token {
    TokenKind kind;
    std::string text;  // For Literal: the literal text (UTF-8).
};

constexpr std::string_view kPermille = "\xE2\x80\xB0";  // U+2030

// Limits the `significantDigits` a caller may pass to Format: the digit buffer and the table of
// powers are sized by it.
constexpr int kMaxSignificantDigits = 17;

// "00" to "99", written two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Holds one entry more than the digit limit, since Format may divide by the power for all the
// digits when it keeps none of them.
constexpr const auto& kDigitPowers = kPowersOfTen<std::uint64_t, kMaxSignificantDigits + 1>;

[[noreturn]] void Unsupported(std::string_view pattern, std::string_view why) {
    throw std::invalid_argument(
        fmt::format("numeric pattern \"{}\" is not supported: {}", pattern, why));
}

// Length of the UTF-8 sequence starting with byte `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A byte that cannot start a sequence counts as one, so the scan moves on whatever the input.
    return 1;
}

// Cases that handle their character end in `continue`; those that `break` fall to the code below
// the switch, which takes the character as literal text. Neighbouring literals are merged into one
// token.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view text) {
        if (!tokens.empty() && tokens.back().kind == TokenKind::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({TokenKind::Literal, std::string(text)});
        }
    };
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
                // The escape covers a whole UTF-8 character, not just its first byte.
                const std::size_t n = SequenceLength(static_cast<unsigned char>(pattern[i + 1]));
                literal(pattern.substr(i + 1, n));
                i += 1 + n;
                continue;
            }
            case '\'':
            case '"': {
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) {
                    Unsupported(pattern, "an unterminated quote");
                }
                // Quoted text becomes a literal whatever it holds, so a "%" inside quotes is
                // printed but does not scale the value.
                literal(pattern.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            case 'E':
            case 'e': {
                const std::size_t next =
                    i + 1 < pattern.size() && (pattern[i + 1] == '+' || pattern[i + 1] == '-')
                        ? i + 2
                        : i + 1;
                // "E" counts as an exponent only before a "0", with or without a sign between:
                // "0E+0" is refused, while the "E" of "0 EUR" is plain text.
                if (next < pattern.size() && pattern[next] == '0') {
                    Unsupported(pattern, "exponents");
                }
                break;
            }
            default:
                break;
        }
        // The sign is three bytes long in UTF-8, so it cannot be a case of the switch.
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

bool IsDigit(TokenKind kind) {
    return kind == TokenKind::Zero || kind == TokenKind::Hash;
}

// The literal text of the tokens before or after the number; "%" and "‰" scale the value.
std::string Affix(const std::vector<Token>& tokens, std::size_t begin, std::size_t end,
                  std::string_view pattern, int& scale) {
    std::string affix;
    for (std::size_t i = begin; i < end; ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
            case TokenKind::Percent:
                affix += '%';
                // The scale is a power of ten, added to rather than set, so two "%" signs scale by
                // 10000.
                scale += 2;
                break;
            case TokenKind::Permille:
                affix += kPermille;
                scale += 3;
                break;
            case TokenKind::Literal:
                affix += token.text;
                break;
            case TokenKind::Comma:
                Unsupported(pattern, "\",\" outside the digits (scaling)");
            default:
                Unsupported(pattern, "digit placeholders apart from the number");
        }
    }
    return affix;
}

}  // namespace

// "$#,##0.0#" gives the prefix "$", grouping, one integer digit at least, and one to two fraction
// digits.
NumberPattern NumberPattern::Parse(std::string_view netPattern) {
    const std::vector<Token> tokens = Tokenize(netPattern);
    // The number: from the first placeholder or point to the last placeholder (or a point
    // right after it: "0." prints no point when there are no fraction digits).
    std::size_t begin = tokens.size();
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
        Unsupported(netPattern, "no digit placeholder");
    }
    std::size_t end = last + 1;
    if (end < tokens.size() && tokens[end].kind == TokenKind::Point) {
        ++end;
    }

    NumberPattern result;
    // `end` means no point has been seen yet; it lies beyond the loop's indexes, so `inFraction`
    // stays false until then.
    std::size_t point = end;
    int integerDigits = 0;
    bool seenZero = false;
    for (std::size_t i = begin; i < end; ++i) {
        const TokenKind kind = tokens[i].kind;
        const bool inFraction = point < i;
        switch (kind) {
            case TokenKind::Zero:
            case TokenKind::Hash:
                if (inFraction) {
                    ++result.maxFraction_;
                    if (kind == TokenKind::Zero) {
                        // Every place up to the last "0" is shown.
                        result.minFraction_ = result.maxFraction_;
                    }
                } else {
                    ++integerDigits;
                    seenZero = seenZero || kind == TokenKind::Zero;
                    if (seenZero) {
                        ++result.minInteger_;  // Every place from the first "0" on is shown.
                    }
                }
                break;
            case TokenKind::Point:
                if (point != end) {
                    Unsupported(netPattern, "more than one \".\"");
                }
                point = i;
                break;
            case TokenKind::Comma:
                if (inFraction) {
                    Unsupported(netPattern, "\",\" after the decimal point");
                }
                // A comma needs a digit somewhere before it and one right after it. This refuses
                // "0,,0" and "0,.0", where .NET would scale by a thousand; one after the last
                // digit is refused by Affix.
                if (integerDigits == 0 || i + 1 >= end || !IsDigit(tokens[i + 1].kind)) {
                    Unsupported(netPattern, "\",\" not between integer digits (scaling)");
                }
                result.grouping_ = true;
                break;
            default:
                Unsupported(netPattern, "text between digit placeholders");
        }
    }
    // Both sides add to the same scale, so a "%" works before or after the number.
    result.prefix_ = Affix(tokens, 0, begin, netPattern, result.scale_);
    result.suffix_ = Affix(tokens, end, tokens.size(), netPattern, result.scale_);
    return result;
}

// `significantDigits` must be from 1 to 17. For 1234.567 at 15 digits and "#,##0.00", the digits
// are 123456700000000 and the point is 4; six digits are kept, 123456 rounds up to 123457, and the
// text is "1,234.57".
void NumberPattern::Format(double value, int significantDigits, const NumberSymbols& symbols,
                           std::string& out) const {
    out.clear();
    if (!std::isfinite(value)) {
        // False for NaN, which therefore never gets a minus.
        if (value < 0) {
            out += symbols.minusSign;
        }
        out += prefix_;
        out += std::isnan(value) ? symbols.nanSymbol : symbols.infinitySymbol;
        out += suffix_;
        return;
    }

    // The significant digits as a whole number, and the place of the point.
    const ScientificDecimal decimal = ScientificDigits(value, significantDigits);
    // Scaling only moves the point, so "%" brings in no error from a multiplication: 0.256 has its
    // point at 0, then at 2, and prints as "26%" with "0%".
    int point = decimal.exponent + 1 + scale_;  // Digits before the point.

    // Keep the digits down to the last fraction place; the first one dropped rounds half up,
    // which is away from zero on the magnitude.
    const int keep = point + maxFraction_;
    std::uint64_t kept = 0;
    int used = 0;
    if (decimal.digits != 0 && keep >= significantDigits) {
        kept = decimal.digits;
        used = significantDigits;
    } else if (decimal.digits != 0 && keep >= 0) {
        const std::uint64_t dropped =
            kDigitPowers[static_cast<std::size_t>(significantDigits - keep)];
        kept = decimal.digits / dropped;
        used = keep;
        // With no digit kept, the value can still round up into the last place: 0.005 to two
        // places has `keep` 0, the remainder is exactly half, `kept` becomes 1, and the result is
        // 0.01.
        if (decimal.digits % dropped >= dropped / 2 &&
            ++kept == kDigitPowers[static_cast<std::size_t>(used)]) {
            ++used;  // 9.995 to two places: 10.00
            ++point;
        }
    }
    const bool zero = kept == 0;
    if (zero) used = 0;
    char digits[kMaxSignificantDigits + 1];
    int end = used;
    // Fills the buffer from its right end, two digits for each division: 123457 is written as
    // "57", "34", "12". An odd count leaves one digit for the line after the loop.
    for (; end >= 2; end -= 2, kept /= 100) {
        const std::size_t pair = 2 * (kept % 100);
        digits[end - 2] = kDigitPairs[pair];
        digits[end - 1] = kDigitPairs[pair + 1];
    }
    if (end == 1) digits[0] = static_cast<char>('0' + kept);
    // Places outside the kept digits read as "0". This supplies the padding before short numbers,
    // the zeros after them and the digits of a zero value, for which the buffer is never read.
    const auto digitAt = [&](int place) {
        return place >= 0 && place < used ? digits[place] : '0';
    };

    int integerCount = std::max(zero ? 0 : point, minInteger_);
    int fractionCount = maxFraction_;
    // Drops trailing zeros in the places marked "#": 1.5 with "0.##" prints "1.5".
    while (fractionCount > minFraction_ && digitAt(point + fractionCount - 1) == '0') {
        --fractionCount;
    }
    // At least one digit is printed: zero with "#" gives "0".
    if (integerCount == 0 && fractionCount == 0) {
        integerCount = 1;
    }

    // Written into room made for the longest text, then cut to what was written.
    const std::string_view minus = value < 0 && !zero ? symbols.minusSign : std::string_view();
    const std::string_view group = grouping_ ? symbols.groupSeparator : std::string_view();
    const std::string_view separator =
        fractionCount > 0 ? symbols.decimalSeparator : std::string_view();
    // Counts a group separator for each integer digit, more than can be needed. The bound matters
    // because the writes below do not check the length.
    out.resize(minus.size() + prefix_.size() +
               static_cast<std::size_t>(integerCount) * (1 + group.size()) + separator.size() +
               static_cast<std::size_t>(fractionCount) + suffix_.size());
    char* at = out.data();
    const auto put = [&at](std::string_view text) {
        for (const char c : text) *at++ = c;
    };
    put(minus);
    put(prefix_);
    // A separator follows the digit with `primary` digits after it before the point, then
    // every `secondary` digits further to the left: `nextGroup` counts the first one's.
    const int primary = symbols.groupingSize;
    const int secondary =
        symbols.secondaryGroupingSize > 0 ? symbols.secondaryGroupingSize : primary;
    int nextGroup = 0;
    if (grouping_ && primary > 0 && integerCount > primary) {
        // For 12345678 with sizes 3 and 2 this is 3 + 4 / 2 * 2 = 7, so the first separator has
        // seven digits after it; the next ones have 5 and 3, which gives "1,23,45,678".
        nextGroup = primary + (integerCount - 1 - primary) / secondary * secondary;
    }
    for (int right = integerCount - 1; right >= 0; --right) {  // Digits still to come.
        *at++ = digitAt(point - 1 - right);
        if (right == nextGroup && right > 0) {
            put(group);
            // Once the primary group is reached, the count drops to 0, where the loop writes no
            // separator.
            nextGroup -= nextGroup > primary ? secondary : nextGroup;
        }
    }
    put(separator);
    for (int k = 0; k < fractionCount; ++k) {
        *at++ = digitAt(point + k);
    }
    put(suffix_);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

}  // namespace platform
