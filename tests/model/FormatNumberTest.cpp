#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "model/FormatHeight.h"
#include "model/FormatNumber.h"
#include "platform/culture/LocaleCulture.h"

namespace {

struct Case {
    float value;
    const char* enUS;
    const char* deDE;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.value << " -> " << c.enUS;
}

class FormatNumberTest : public ::testing::TestWithParam<Case> {
  protected:
    static const platform::LocaleCulture& En() {
        static const platform::LocaleCulture culture("en-US");
        return culture;
    }
    static const platform::LocaleCulture& De() {
        static const platform::LocaleCulture culture("de-DE");
        return culture;
    }
};

TEST_P(FormatNumberTest, ShortensByTheFirstMatchingRow) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, En()), c.enUS) << "value " << c.value;
    EXPECT_EQ(FormatNumber(c.value, De()), c.deDE) << "value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatNumberTest,
    ::testing::Values(Case{0.0f, "0", "0"}, Case{999.0f, "999", "999"}, Case{12.7f, "13", "13"},
                      Case{1000.0f, "1K", "1K"}, Case{1234.0f, "1.23K", "1,23K"},
                      Case{1500.0f, "1.5K", "1,5K"}, Case{15000.0f, "15K", "15K"},
                      // Rounding after the row is chosen carries a value up into the next unit.
                      Case{99999.0f, "100K", "100K"}, Case{999999.0f, "1000K", "1000K"},
                      Case{999.6f, "1,000", "1.000"},
                      // The quotient is a double read to 15 digits: 1005 / 1000 is 1.005 and
                      // rounds up, where the float quotient 1.00499999523 would round down.
                      Case{1005.0f, "1.01K", "1,01K"}, Case{1005000.0f, "1.01M", "1,01M"},
                      Case{100000.0f, "100K", "100K"}, Case{123456.0f, "123.5K", "123,5K"},
                      Case{1e6f, "1M", "1M"}, Case{2.5e6f, "2.5M", "2,5M"},
                      Case{1.5e8f, "150M", "150M"}, Case{1e9f, "1B", "1B"},
                      Case{2.5e9f, "2.5B", "2,5B"}, Case{1.5e11f, "150B", "150B"},
                      // One decimal above 100 billion, two below it; the division is on the float
                      // 98,764,996,608, not on 98,765,000,000.
                      Case{1.2346e11f, "123.5B", "123,5B"}, Case{9.8765e10f, "98.76B", "98,76B"},
                      // Negatives and NaN take the plain row.
                      Case{-5000.0f, "-5,000", "-5.000"}, Case{-1.5e6f, "-1,500,000", "-1.500.000"},
                      Case{std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"}));

TEST(FormatHeightTest, FeetWithUpToTwoDecimals) {
    const platform::LocaleCulture en("en-US");
    const platform::LocaleCulture de("de-DE");
    EXPECT_EQ(FormatHeight(5.0f, en), "5 ft");
    EXPECT_EQ(FormatHeight(0.25f, en), "0.25 ft");
    EXPECT_EQ(FormatHeight(1234.5f, en), "1,234.5 ft");
    EXPECT_EQ(FormatHeight(1234.5f, de), "1.234,5 ft");
    // A float is shown as the player reads it: 1.005 rounds half away to 1.01.
    EXPECT_EQ(FormatHeight(1.005f, en), "1.01 ft");
    // The unit follows whatever the number is.
    EXPECT_EQ(FormatHeight(-2.5f, en), "-2.5 ft");
    EXPECT_EQ(FormatHeight(-0.001f, en), "0 ft");
    EXPECT_EQ(FormatHeight(12345678.0f, de), "12.345.680 ft");  // a float's seven digits
    EXPECT_EQ(FormatHeight(std::numeric_limits<float>::quiet_NaN(), en), "NaN ft");
    EXPECT_EQ(FormatHeight(-std::numeric_limits<float>::infinity(), en), "-\xE2\x88\x9E ft");
    // Written over what the text held before.
    std::string text = "HIGH SCORE: 99,999.99 ft";
    FormatHeight(7.25f, en, text);
    EXPECT_EQ(text, "7.25 ft");
}

}  // namespace
