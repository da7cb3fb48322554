#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/culture/NumberPattern.h"

namespace platform {
namespace {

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
    symbols.secondaryGroupingSize = 2;
    std::string out;
    NumberPattern::Parse("#,0").Format(1234567.0, 15, symbols, out);
    EXPECT_EQ(out, "12.34.567");
    NumberPattern::Parse("#,##0.##").Format(-1234.5, 15, symbols, out);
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

TEST(NumberPatternTest, NotANumberAndInfinityKeepTheLiteralText) {
    std::string out;
    NumberPattern::Parse("0.##K").Format(std::numeric_limits<double>::quiet_NaN(), 15,
                                         NumberSymbols{}, out);
    EXPECT_EQ(out, "NaNK");
    NumberPattern::Parse("#,0").Format(-std::numeric_limits<double>::infinity(), 15,
                                       NumberSymbols{}, out);
    EXPECT_EQ(out, "-\xE2\x88\x9E");
}

TEST(NumberPatternTest, UnsupportedPatternsAreRefused) {
    for (const char* bad :
         {"0;(0)", "0.0E+0", "0,", "#,##0,", "0-0", "0.0.0", "K", "", "0\\", "0'open"}) {
        EXPECT_THROW(NumberPattern::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace platform
