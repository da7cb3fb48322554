/*
 * Turns a date pattern into a list of parts, each a stretch of literal text or a field letter with
 * its repeat count, and runs that one list both ways. Format writes a time through it; Parse walks
 * the text along it with a single read position and gives up at the first mismatch. Parse is
 * lenient about digit scripts, the width of spaces, direction marks and missing leading zeros, but
 * the text must be used up to its end. Widen rewrites pattern text separately; the constructor
 * does not call it.
 */
#include "platform/culture/DatePattern.h"

#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

// The letters the constructor accepts outside quotes. A letter added here needs a case in both
// Format and Parse: without one Format writes nothing for it and Parse reads a number and drops
// it.
constexpr std::string_view kFields = "yMdHhKkmsa";

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Left-to-right, right-to-left and Arabic letter marks, in UTF-8.
std::size_t BidiMarkAt(std::string_view text, std::size_t at) {
    for (const std::string_view mark : {"\xE2\x80\x8E", "\xE2\x80\x8F", "\xD8\x9C"}) {
        // An `at` equal to the size is fine and matches nothing, but compare throws beyond it.
        // Parse keeps to this by advancing only over bytes it has matched.
        if (text.compare(at, mark.size(), mark) == 0) return mark.size();
    }
    return 0;
}

// A no-break or narrow no-break space, in UTF-8.
std::size_t NoBreakSpaceAt(std::string_view text, std::size_t at) {
    if (text.compare(at, 2, "\xC2\xA0") == 0) return 2;
    if (text.compare(at, 3, "\xE2\x80\xAF") == 0) return 3;
    return 0;
}

// The digit at `at` (Latin, Arabic-Indic or extended Arabic-Indic) and its length in bytes.
std::optional<std::pair<int, std::size_t>> DigitAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return std::nullopt;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= '0' && c <= '9') return std::pair{c - '0', std::size_t{1}};
    if (at + 1 >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    // The second byte holds the value as its distance from the zero's: D9 A3 is 3.
    if (c == 0xD9 && next >= 0xA0 && next <= 0xA9) return std::pair{next - 0xA0, std::size_t{2}};
    if (c == 0xDB && next >= 0xB0 && next <= 0xB9) return std::pair{next - 0xB0, std::size_t{2}};
    return std::nullopt;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    // An empty prefix counts as no match, so an empty day-period text is never found at every
    // position.
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only A to Z are folded; bytes of other scripts must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

}  // namespace

// Gives two-digit years four digits and turns no-break spaces, quoted ones included, into plain
// ones: d/M/yy becomes d/M/yyyy.
std::string DatePattern::Widen(std::string_view pattern) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (const std::size_t space = NoBreakSpaceAt(pattern, i)) {
            out += ' ';
            i += space;
        } else if (c == 'y' && !quoted) {
            // The whole run is measured first, so yyyy is not taken for two yy.
            std::size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == 'y') ++run;
            out += run == 2 ? "yyyy" : std::string(run, 'y');
            i += run;
        } else {
            // A doubled quote flips this twice and leaves it as it was, so it needs no case of its
            // own.
            if (c == '\'') quoted = !quoted;
            out += c;
            ++i;
        }
    }
    return out;
}

DatePattern::DatePattern(std::string_view pattern, std::string am, std::string pm)
    : pattern_(pattern), am_(std::move(am)), pm_(std::move(pm)) {
    // Joins neighbouring literal text into one part; field 0 marks a literal. The pattern h
    // 'o''clock' gives the field h and the single literal " o'clock".
    const auto literal = [&](std::string_view text) {
        if (parts_.empty() || parts_.back().field != 0) parts_.push_back({});
        parts_.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted text; '' is a quote, within quotes or not.
            ++i;
            if (i < pattern.size() && pattern[i] == '\'') {
                literal("'");
                ++i;
                continue;
            }
            std::string text;
            // A quote left open takes the rest of the pattern as text.
            while (i < pattern.size()) {
                if (pattern[i] == '\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                        text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += pattern[i++];
            }
            literal(text);
        } else if (IsLetter(c)) {
            // Refused here, so Format and Parse meet known letters only.
            if (kFields.find(c) == std::string_view::npos) {
                throw std::invalid_argument(
                    fmt::format("the date pattern '{}' has the field '{}'", pattern, c));
            }
            std::size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            parts_.push_back({c, static_cast<int>(run), {}});
            i += run;
        } else {
            // Taken byte by byte; a character of several bytes is whole again once the literals
            // are joined.
            literal(pattern.substr(i, 1));
            ++i;
        }
    }
}

std::string DatePattern::Format(const LocalDateTime& time) const {
    std::string out;
    for (const Part& part : parts_) {
        // The count is a least width, padded with zeros: 5 is written 5 for d and 05 for dd, and a
        // longer number is not cut.
        const int width = part.count >= 2 ? part.count : 1;
        switch (part.field) {
            case 0:
                out += part.literal;
                break;
            case 'y':
                // Keeps the last two digits, so 2005 becomes 05.
                out += part.count == 2 ? fmt::format("{:02}", time.year % 100)
                                       : fmt::format("{:0{}}", time.year, width);
                break;
            case 'M':
                out += fmt::format("{:0{}}", time.month, width);
                break;
            case 'd':
                out += fmt::format("{:0{}}", time.day, width);
                break;
            case 'H':
                out += fmt::format("{:0{}}", time.hour, width);
                break;
            case 'h':
                // Hours run 12, 1 to 11 in each half of the day: 0 and 12 both give 12, and 13
                // gives 1.
                out += fmt::format("{:0{}}", time.hour % 12 == 0 ? 12 : time.hour % 12, width);
                break;
            case 'K':
                out += fmt::format("{:0{}}", time.hour % 12, width);
                break;
            case 'k':
                // Midnight is 24 on this clock; the other hours are unchanged.
                out += fmt::format("{:0{}}", time.hour == 0 ? 24 : time.hour, width);
                break;
            case 'm':
                out += fmt::format("{:0{}}", time.minute, width);
                break;
            case 's':
                out += fmt::format("{:0{}}", time.second, width);
                break;
            case 'a':
                // Midnight, hour 0, takes the am text and noon, hour 12, the pm text.
                out += time.hour < 12 ? am_ : pm_;
                break;
        }
    }
    return out;
}

std::optional<LocalDateTime> DatePattern::Parse(std::string_view text) const {
    std::size_t at = 0;
    const auto skipMarks = [&] {
        while (const std::size_t mark = BidiMarkAt(text, at)) at += mark;
    };
    // One literal character of the pattern against the text; spaces of every width match.
    const auto matchLiteral = [&](std::string_view literal) {
        for (std::size_t i = 0; i < literal.size();) {
            // Marks are passed over in the pattern here and in the text below, so either side may
            // have them without the other.
            if (const std::size_t mark = BidiMarkAt(literal, i)) {
                i += mark;
                continue;
            }
            skipMarks();
            const std::size_t wide = NoBreakSpaceAt(literal, i);
            if (literal[i] == ' ' || wide) {
                const std::size_t space =
                    text.compare(at, 1, " ") == 0 ? 1 : NoBreakSpaceAt(text, at);
                if (space == 0) return false;
                at += space;
                // Each side advances by its own space's length: a three-byte space in the pattern
                // met by a plain one in the text moves i by 3 and `at` by 1.
                i += wide ? wide : 1;
                continue;
            }
            if (at >= text.size() || text[at] != literal[i]) return false;
            ++at;
            ++i;
        }
        return true;
    };
    const auto number = [&](int maxDigits) -> std::optional<int> {
        skipMarks();
        int value = 0;
        int digits = 0;
        // The limit is what separates fields that touch: yyyyMMdd reads 20240315 as 2024, 3 and
        // 15. It also keeps the value far from overflowing.
        while (digits < maxDigits) {
            const auto digit = DigitAt(text, at);
            if (!digit) break;
            value = value * 10 + digit->first;
            at += digit->second;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    };

    // Empty text and leading white space are refused before the pattern is looked at, even if the
    // pattern itself begins with a space.
    if (text.empty() || text[0] == ' ' || text[0] == '\t' || NoBreakSpaceAt(text, 0)) {
        return std::nullopt;
    }
    LocalDateTime result{};
    int hour12 = -1;  // from h or K, with the day period still to come
    std::optional<bool> afternoon;
    for (const Part& part : parts_) {
        if (part.field == 0) {
            if (!matchLiteral(part.literal)) return std::nullopt;
            continue;
        }
        if (part.field == 'a') {
            skipMarks();
            const std::string_view rest = text.substr(at);
            if (StartsWithIgnoringAsciiCase(rest, am_)) {
                afternoon = false;
                at += am_.size();
            } else if (StartsWithIgnoringAsciiCase(rest, pm_)) {
                afternoon = true;
                at += pm_.size();
            } else {
                return std::nullopt;
            }
            continue;
        }
        // The limit ignores the field's count, so 5 is read for dd as well as for d.
        const auto value = number(part.field == 'y' ? 4 : 2);
        if (!value) return std::nullopt;
        const auto within = [&](int low, int high) { return *value >= low && *value <= high; };
        switch (part.field) {
            case 'y':
                result.year = part.count == 2 ? 2000 + *value : *value;
                break;
            case 'M':
                if (!within(1, 12)) return std::nullopt;
                result.month = *value;
                break;
            case 'd':
                if (!within(1, 31)) return std::nullopt;
                result.day = *value;
                break;
            case 'H':
                if (!within(0, 23)) return std::nullopt;
                result.hour = *value;
                break;
            case 'k':
                if (!within(1, 24)) return std::nullopt;
                // Hour 24 of this clock is midnight, stored as 0.
                result.hour = *value % 24;
                break;
            case 'h':
                if (!within(1, 12)) return std::nullopt;
                // 12 becomes 0, so that adding 12 for the afternoon is right for every hour.
                hour12 = *value % 12;
                break;
            case 'K':
                if (!within(0, 11)) return std::nullopt;
                hour12 = *value;
                break;
            case 'm':
                if (!within(0, 59)) return std::nullopt;
                result.minute = *value;
                break;
            case 's':
                if (!within(0, 59)) return std::nullopt;
                result.second = *value;
                break;
        }
    }
    skipMarks();
    // Text left over after the last part fails the parse.
    if (at != text.size()) return std::nullopt;
    // Done after the loop because the day period may stand before or after the hour. 12 am gives
    // 0, 12 pm gives 12 and 3 pm gives 15; without a day period the hour counts as morning. An
    // hour read by H or k ignores the day period.
    if (hour12 >= 0) result.hour = hour12 + (afternoon.value_or(false) ? 12 : 0);
    // The checks above see one field at a time; this one judges them together, and needs the final
    // hour set first.
    if (result.year < 1 || !IsValid(result)) return std::nullopt;
    return result;
}

}  // namespace platform
