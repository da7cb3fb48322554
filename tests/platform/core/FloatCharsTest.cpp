#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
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

// The digits worked out in integers where that is exact must be the library's, to the last
// character: printf's "%e" rounds correctly in every build, so it is the reference.
TEST(FloatCharsTest, ScientificIsPrintfsTextForEveryKindOfValue) {
    const auto expectPrintfs = [](double value, int precision) {
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.*e", precision, value);
        ASSERT_EQ(Scientific(value, precision), reference) << value << " to " << precision;
    };
    // Halves of every kind, a round up into the next power of ten, the sign, zeros, tiny and
    // huge.
    for (const double v : {0.0, -0.0, 0.125, 2.5, 3.5, -2.5, 0.5, 1234565.0, 9999999.5, 9.5, 99.5,
                           1e-5, 123.456, 1e22, 1e23, 5e-324, std::numeric_limits<double>::max()}) {
        for (int precision = 0; precision <= 16; ++precision) expectPrintfs(v, precision);
    }
    // Runs of neighbouring floats across the magnitudes a height or a sum of money takes, at the
    // float's seven digits and a few others.
    for (float start = 1e-4f; start < 1e9f; start *= 10.0f) {
        float f = start;
        for (int i = 0; i < 3000; ++i, f = std::nextafter(f, 2.0f * f)) {
            for (const int precision : {6, 2, 8}) expectPrintfs(static_cast<double>(f), precision);
        }
    }
    // Values whose scaled digits are whole numbers and halves: steps of 1/64.
    for (int i = -20000; i <= 20000; ++i) {
        for (const int precision : {0, 1, 2, 3, 6}) expectPrintfs(i / 64.0, precision);
    }
    // Ties and round-ups where the digits are cut below the point, from a whole number too
    // large for the digits, and at the far ends of what is worked out in integers.
    for (const double v :
         {125.0, 135.0, 1250000.0, 1350000.0, 2.5e20, 3.5e20, 9.5e30, 0x1p60 + 0x1p8, 0x1p100, 1e38,
          1e39, 1e-20, 1e-21, 0x1.fffffffffffffp-70}) {
        for (int precision = 0; precision <= 16; ++precision) expectPrintfs(v, precision);
    }
    // Each side of every power of ten, where the power a value's digits start at is the hard
    // part.
    for (int power = -30; power <= 40; ++power) {
        const double at = std::pow(10.0, power);
        for (const double v : {std::nextafter(at, 0.0), at, std::nextafter(at, 2.0 * at)}) {
            for (int precision = 0; precision <= 16; ++precision) expectPrintfs(v, precision);
        }
    }
    // The short numbers' quotients: an amount over a thousand, a million or a billion, to a
    // double's fifteen digits.
    std::mt19937 amounts(11);
    std::uniform_real_distribution<float> amount(1000.0f, 1e12f);
    for (int i = 0; i < 30000; ++i) {
        const float f = amount(amounts);
        for (const double divisor : {1e3, 1e6, 1e9}) {
            expectPrintfs(static_cast<double>(f) / divisor, 14);
        }
    }
    // Any float and any double, by their bits.
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        const auto low = static_cast<std::uint32_t>(bits);
        float f = 0.0f;
        double asDouble = 0.0;
        std::memcpy(&f, &low, sizeof f);
        std::memcpy(&asDouble, &bits, sizeof asDouble);
        const auto asFloat = static_cast<double>(f);
        const int precision = static_cast<int>(bits >> 59);  // 0 to 31, then kept to 16
        if (std::isfinite(asFloat)) expectPrintfs(asFloat, precision % 17);
        if (std::isfinite(asDouble)) expectPrintfs(asDouble, precision % 17);
        // Any mantissa at the powers of two from 1e-25 to 1e45.
        const double near = std::ldexp(1.0 + static_cast<double>(bits >> 12) * 0x1p-52,
                                       static_cast<int>(bits % 234) - 84);
        expectPrintfs(near, precision % 17);
    }
}

// The digits alone are the text's: a whole number and the power of its first digit.
TEST(FloatCharsTest, ScientificDigitsAreTheTextsDigits) {
    struct Case {
        double value;
        int count;
        std::uint64_t digits;
        int exponent;
    };
    for (const Case& c :
         {Case{1234.5, 4, 1234, 3}, Case{-1235.5, 4, 1236, 3}, Case{9.9996, 4, 1000, 1},
          Case{0.0, 7, 0, 0}, Case{-0.0, 3, 0, 0}, Case{1.0 / 3.0, 17, 33333333333333331, -1},
          Case{5e-324, 2, 49, -324}, Case{1e300, 1, 1, 300},
          Case{static_cast<double>(1.005f), 7, 1005000, 0}}) {
        const platform::ScientificDecimal decimal = platform::ScientificDigits(c.value, c.count);
        EXPECT_EQ(decimal.digits, c.digits) << c.value << " to " << c.count;
        EXPECT_EQ(decimal.exponent, c.exponent) << c.value << " to " << c.count;
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0.0) continue;
        const int count = 1 + static_cast<int>(bits % 17);
        const platform::ScientificDecimal decimal = platform::ScientificDigits(value, count);
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", count - 1, std::fabs(value));
        std::string digits = std::to_string(decimal.digits);
        if (count > 1) digits.insert(1, ".");
        char exponent[8];
        std::snprintf(exponent, sizeof exponent, "e%+03d", decimal.exponent);
        ASSERT_EQ(digits + exponent, text) << value << " to " << count;
    }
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
