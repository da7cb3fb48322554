/*
 * Checks how a number pattern such as "#,##0.##" turns a double into text. A table of fixed cases
 * and a few special tests pin exact results, while a sweep over thousands of values compares the
 * formatter with LongWay, a slower second implementation built on printf. In both, the value is
 * first read to a number of significant digits and only then rounded half up to the places of the
 * pattern. Format replaces its output string, so tests reuse one string across calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/culture/NumberPattern.h"

namespace platform {
namespace {

// One row of the table. An unescaped percent sign scales the value, so 0.256 gives "26%", while an
// escaped one is plain text and leaves "0%".
struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

// With the invariant symbols and a double's 15 digits.
const PatternCase kPatternCases[] = {
    {"#,0", 1234.0, "1,234"},
    {"#,0", 999.5, "1,000"},
    {"#,0", -0.4, "0"},  // No "-0".
    {"#,0", -0.5, "-1"},
    {"#,0", 1e20, "100,000,000,000,000,000,000"},
    {"#,##0.##", 1234.567, "1,234.57"},
    {"#,##0.##", 0.0, "0"},
    {"0.##K", 1.5, "1.5K"},
    {"0.##K", 999.999, "1000K"},
    {"0.#B", 2.25, "2.3B"},
    {"0.##", 0.004, "0"},
    {"0.##", -0.004, "0"},
    {"0.##", 9.999, "10"},
    {"0.##", 9.995, "10"},
    {"0.###", 0.0005, "0.001"},  // Rounds up into a place no digit held.
    {"0.##", 0.00499, "0"},
    {"0.00", -0.001, "0.00"},
    {"#,0", 999999.5, "1,000,000"},
    {"0.##", 0.125, "0.13"},
    {"0.00", 5.0, "5.00"},
    {"00", 5.0, "05"},
    {"#.##", 0.5, ".5"},
    {"#,##0' ft'", 1234.5, "1,235 ft"},
    {"$#,0", -1234.5, "-$1,235"},
    {"0%", 0.256, "26%"},
    {"0\xE2\x80\xB0", 0.0256, "26\xE2\x80\xB0"},
    {"0\\%", 0.256, "0%"},
    {"0 'it''s'", 3.0, "3 its"},  // .NET: two quoted runs.
    {"0\\'", 3.0, "3'"},          // An escaped quote.
    {"0 \"E-x\"", 3.0, "3 E-x"},
    {"0.", 7.0, "7"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PatternCase. The stream's default six digits apply: 1234.567 shows as 1234.57 in a failure
// message.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.value << " as " << c.pattern;
}

class NumberPatternFormat : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NumberPatternFormat, InvariantSymbols) {
    const PatternCase& c = GetParam();
    std::string out;
    NumberPattern::Parse(c.pattern).Format(c.value, 15, NumberSymbols{}, out);
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberPatternFormat, ::testing::ValuesIn(kPatternCases));

TEST(NumberPatternTest, SeparatorsGroupsAndMinusComeFromTheSymbols) {
    NumberSymbols symbols;
    symbols.decimalSeparator = ",";
    symbols.groupSeparator = ".";
    symbols.minusSign = "\xE2\x88\x92";
    // The group next to the decimal separator keeps three digits and those further left take two,
    // hence 12.34.567.
    symbols.secondaryGroupingSize = 2;
    std::string out;
    NumberPattern::Parse("#,0").Format(1234567.0, 15, symbols, out);
    EXPECT_EQ(out, "12.34.567");
    NumberPattern::Parse("#,##0.##").Format(-1234.5, 15, symbols, out);
    // The literal is split because a hex escape swallows every hex digit after it, and the "1"
    // would become part of the last byte.
    EXPECT_EQ(out,
              "\xE2\x88\x92"
              "1.234,5");
    NumberPattern::Parse("0.##K").Format(999.0, 15, symbols, out);
    EXPECT_EQ(out, "999K");  // Replaces what `out` held.
}

TEST(NumberPatternTest, SignificantDigitsComeBeforeThePatternsRounding) {
    const NumberPattern pattern = NumberPattern::Parse("0.##");
    std::string out;
    // 1.005f is 1.00499999523...: seven digits read "1.005", fifteen "1.00499999523163".
    pattern.Format(static_cast<double>(1.005f), 7, NumberSymbols{}, out);
    EXPECT_EQ(out, "1.01");
    pattern.Format(static_cast<double>(1.005f), 15, NumberSymbols{}, out);
    EXPECT_EQ(out, "1");
}

// The long way round: printf's significant digits laid out as a fixed text, cut after `places`
// fraction digits and rounded half up digit by digit, the fraction's trailing zeros dropped down
// to `minPlaces`, then groups of three.
std::string LongWay(double value, int significant, int minPlaces, int places, bool grouping) {
    char text[64];
    // The first rounding: 1.005f at seven digits becomes 1.005000e+00, whose later digits no
    // longer show that the value lay below the half.
    std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
    std::string digits(1, text[0]);
    if (significant > 1) digits.append(text + 2, static_cast<std::size_t>(significant - 1));
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    // The zeros on both sides let the point move and a carry spread without leaving the string.
    // This holds for the exponents tested here, about -7 to 16, but not for arbitrary doubles.
    const std::string fixed = std::string(40, '0') + digits + std::string(40, '0');
    // Index of the first fraction digit: 1234.5 has exponent 3, so its point is at 44, after 40
    // zeros and "1234".
    const auto point = static_cast<std::size_t>(40 + exponent + 1);
    std::string number = fixed.substr(0, point + static_cast<std::size_t>(places));
    // Only the first dropped digit decides. For 9.995 at two places, 999 is kept and the 5 carries
    // through the nines into a padding zero, giving 10.00.
    if (fixed[number.size()] >= '5') {
        std::size_t i = number.size();
        while (number[--i] == '9') number[i] = '0';
        ++number[i];
    }
    std::string whole = number.substr(0, point);
    std::string fraction = number.substr(point);
    // When every digit is zero the search returns npos, and the minimum then keeps one zero.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (fraction.size() > static_cast<std::size_t>(minPlaces) && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4, then
    // at 1.
    for (int at = static_cast<int>(whole.size()) - 3; grouping && at > 0; at -= 3) {
        whole.insert(static_cast<std::size_t>(at), ",");
    }
    // The sign is decided after rounding, so -0.004 at two places gives "0".
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Every kind of value, through every kind of rounding the patterns make: carries into a new
// digit, halves, values that round to zero, a float's seven digits and a double's fifteen.
TEST(NumberPatternTest, RoundsAsTheDigitsReadWhateverTheValue) {
    // The numbers restate the pattern by hand for LongWay: "0.0####" has one required fraction
    // digit and at most five.
    struct Shape {
        const char* pattern;
        int minPlaces;
        int places;
        bool grouping;
    };
    const Shape shapes[] = {{"0", 0, 0, false},     {"0.#", 0, 1, false},     {"0.##", 0, 2, false},
                            {"0.###", 0, 3, false}, {"#,##0.##", 0, 2, true}, {"#,0", 0, 0, true},
                            {"0.00", 2, 2, false},  {"0.0####", 1, 5, false}};
    std::mt19937_64 random(5);
    // Drawing the exponent evenly gives small and large magnitudes equal weight.
    std::uniform_real_distribution<double> logarithm(-7.0, 16.0);
    for (const Shape& shape : shapes) {
        const NumberPattern pattern = NumberPattern::Parse(shape.pattern);
        std::string out;
        // A failed ASSERT_EQ returns from this lambda only, so the sweep continues.
        const auto expectLongWay = [&](double value, int significant) {
            pattern.Format(value, significant, NumberSymbols{}, out);
            ASSERT_EQ(out,
                      LongWay(value, significant, shape.minPlaces, shape.places, shape.grouping))
                << value << " as " << shape.pattern << " to " << significant << " digits";
        };
        for (int i = 0; i < 8000; ++i) {
            const double value = (i % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, logarithm(random));
            expectLongWay(value, 15);
            expectLongWay(static_cast<double>(static_cast<float>(value)), 7);
        }
        // Halves and nines at the places the patterns cut.
        for (int i = -2000; i <= 2000; ++i) {
            for (const double value : {i / 8.0, i * 0.001, i * 0.995, i * 9.9995, i * 1e6 + 0.5}) {
                expectLongWay(value, 15);
                expectLongWay(static_cast<double>(static_cast<float>(value)), 7);
            }
        }
    }
}

TEST(NumberPatternTest, NotANumberAndInfinityKeepTheLiteralText) {
    std::string out;
    NumberPattern::Parse("0.##K").Format(std::numeric_limits<double>::quiet_NaN(), 15,
                                         NumberSymbols{}, out);
    EXPECT_EQ(out, "NaNK");
    NumberPattern::Parse("#,0").Format(-std::numeric_limits<double>::infinity(), 15,
                                       NumberSymbols{}, out);
    EXPECT_EQ(out, "-\xE2\x88\x9E");
}

// Parse itself must throw, for instance on a second decimal point, text between digits, a pattern
// without a digit place or an unclosed quote.
TEST(NumberPatternTest, UnsupportedPatternsAreRefused) {
    for (const char* bad :
         {"0;(0)", "0.0E+0", "0,", "#,##0,", "0-0", "0.0.0", "K", "", "0\\", "0'open"}) {
        EXPECT_THROW(NumberPattern::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace platform
