#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/FloatChars.h"

namespace {

std::string Scientific(double value, int precision) {
    char text[64];
    const auto written = platform::ScientificChars(text, text + sizeof text, value, precision);
    return std::string(text, written.ptr);
}

template <class T>
std::string Shortest(T value) {
    char text[64];
    const auto written = platform::ShortestScientificChars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The same text in every build, whichever library writes it.
TEST(FloatCharsTest, ScientificRoundsToTheGivenDigits) {
    EXPECT_EQ(Scientific(1234567.125, 14), "1.23456712500000e+06");
    EXPECT_EQ(Scientific(0.125, 1), "1.2e-01");  // the tie goes to even, as binary has it
    EXPECT_EQ(Scientific(1.005, 2), "1.00e+00");
    EXPECT_EQ(Scientific(0.0, 3), "0.000e+00");
    EXPECT_EQ(Scientific(1e20, 0), "1e+20");
}

TEST(FloatCharsTest, ShortestReadsBackAsTheSameValue) {
    EXPECT_EQ(Shortest(0.1), "1e-01");
    EXPECT_EQ(Shortest(0.1 + 0.2), "3.0000000000000004e-01");
    EXPECT_EQ(Shortest(29.5), "2.95e+01");
    EXPECT_EQ(Shortest(1e-300), "1e-300");
    EXPECT_EQ(Shortest(4.3f), "4.3e+00");  // the float's digits, not its double's
    EXPECT_EQ(Shortest(16777216.0f), "1.6777216e+07");
    for (const double v : {1.0 / 3.0, 123.456, 2.5e-7, 6.02e23, std::nextafter(1.005, 0.0)}) {
        EXPECT_EQ(std::stod(Shortest(v)), v) << Shortest(v);
    }
}

TEST(FloatCharsTest, ParseReadsWhatFromCharsReads) {
    struct Case {
        const char* text;
        double value;
        std::size_t length;  // 0: no number
    };
    for (const Case& c :
         {Case{"2.5", 2.5, 3}, Case{"-0.25x", -0.25, 5}, Case{"1e3", 1000.0, 3}, Case{".5", 0.5, 2},
          Case{"7 ", 7.0, 1}, Case{"+1", 0.0, 0}, Case{" 1", 0.0, 0}, Case{"x", 0.0, 0},
          Case{"", 0.0, 0}, Case{"0x10", 0.0, 1}}) {
        double value = 0.0;
        const std::string text = c.text;
        const auto read = platform::ParseDoubleChars(text.data(), text.data() + text.size(), value);
        if (c.length == 0) {
            EXPECT_EQ(read.ec, std::errc::invalid_argument) << c.text;
        } else {
            EXPECT_EQ(read.ec, std::errc()) << c.text;
            EXPECT_EQ(read.ptr - text.data(), static_cast<std::ptrdiff_t>(c.length)) << c.text;
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
