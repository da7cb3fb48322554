/*
 * Checks how a LocaleCulture writes and reads numbers, dates and times, mostly with en-US and
 * de-DE side by side because they swap the point and the comma. Tables hold an input with its
 * expected text for both, and many tests feed formatted text back to the matching parse call.
 * Parsing reports bad text as nullopt, while an unknown locale name or an unsupported number
 * pattern throws. The remaining tests cover locale names, the environment, and locales with other
 * digits, grouping or spaces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/culture/LocaleCulture.h"
#include "platform/culture/LocaleName.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ScopedEnv;

// One value and pattern with the text expected in each culture. Rows are compared as whole
// strings, so separators, sign and suffix all count.
struct NumberCase {
    double value;
    const char* pattern;
    const char* enUS;
    const char* deDE;
};

// The game's patterns (FormatNumber's rows and the height pattern) in both cultures.
const NumberCase kNumberCases[] = {
    {1234567.125, "#,##0.##", "1,234,567.13", "1.234.567,13"},
    {12.5, "#,##0.##", "12.5", "12,5"},
    {12.0, "#,##0.##", "12", "12"},
    {0.0, "#,##0.##", "0", "0"},
    {1.005, "#,##0.##", "1.01", "1,01"},
    {1.234, "0.##K", "1.23K", "1,23K"},
    {15.0, "0.##K", "15K", "15K"},
    {1.5, "0.##K", "1.5K", "1,5K"},
    {999.999, "0.##K", "1000K", "1000K"},
    {123.456, "0.#K", "123.5K", "123,5K"},
    {100.0, "0.#K", "100K", "100K"},
    {99.999, "0.#K", "100K", "100K"},
    {2.5, "0.##M", "2.5M", "2,5M"},
    {1.0, "0.##M", "1M", "1M"},
    {150.0, "0.#M", "150M", "150M"},
    {2.5, "0.##B", "2.5B", "2,5B"},
    {1.0, "0.##B", "1B", "1B"},
    {150.0, "0.#B", "150B", "150B"},
    {12345.678, "0.#B", "12345.7B", "12345,7B"},
    {-5000.0, "#,0", "-5,000", "-5.000"},
    {12.7, "#,0", "13", "13"},
    {999.0, "#,0", "999", "999"},
    {999.5, "#,0", "1,000", "1.000"},
    {2.5, "#,0", "3", "3"},
    {-2.5, "#,0", "-3", "-3"},
    {0.5, "#,0", "1", "1"},
    {-0.5, "#,0", "-1", "-1"},
    {0.49, "#,0", "0", "0"},
    {-0.4, "#,0", "0", "0"},  // No "-0".
    {1234567.0, "#,0", "1,234,567", "1.234.567"},
    {-1234567.5, "#,0", "-1,234,568", "-1.234.568"},
    {0.125, "0.##", "0.13", "0,13"},
    {-0.125, "0.##", "-0.13", "-0,13"},
    {1e20, "#,0", "100,000,000,000,000,000,000", "100.000.000.000.000.000.000"},
};

// Readable case names in test listings.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.value << " as " << c.pattern;
}

class LocaleCultureNumbers : public ::testing::TestWithParam<NumberCase> {};

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The letter in a pattern such as
// "0.##K" is plain text: it does not divide the value, and 999.999 becomes "1000K" rather than
// moving on to the next suffix.
TEST_P(LocaleCultureNumbers, FormatLikeDotNet) {
    // Static, so both cultures are built once and serve every row of the table.
    static const LocaleCulture en("en-US");
    static const LocaleCulture de("de-DE");
    const NumberCase& c = GetParam();
    EXPECT_EQ(en.FormatNumber(c.value, c.pattern), c.enUS) << c.value << " " << c.pattern;
    EXPECT_EQ(de.FormatNumber(c.value, c.pattern), c.deDE) << c.value << " " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Table, LocaleCultureNumbers, ::testing::ValuesIn(kNumberCases));

// The encoding after the dot and the modifier after the at sign are dropped, and the underscore
// becomes a hyphen. C and POSIX name no language and stand for en-US.
TEST(LocaleCultureTest, NamesAndLocaleSpellings) {
    EXPECT_EQ(LocaleCulture("en-US").Name(), "en-US");
    EXPECT_EQ(LocaleCulture("de-DE").Name(), "de-DE");
    EXPECT_EQ(LocaleCulture("de_DE.UTF-8").Name(), "de-DE");
    EXPECT_EQ(LocaleCulture("de_DE@euro").Name(), "de-DE");
    EXPECT_EQ(LocaleCulture("C").Name(), "en-US");
    EXPECT_EQ(LocaleCulture("POSIX").Name(), "en-US");
    EXPECT_EQ(LocaleCulture("C.UTF-8").Name(), "en-US");
    EXPECT_EQ(LocaleCulture("").Name(), "en-US");
    EXPECT_EQ(NormalizeLocaleName(" fr_FR.ISO-8859-1 "), "fr-FR");
}

TEST(LocaleCultureTest, UnknownLocalesAreRefusedNamingThem) {
    for (const char* name : {"zz-QQ", "!!", "xx"}) {
        try {
            LocaleCulture culture(name);
            // Reached only when the constructor did not throw; without it an accepted name would
            // pass unnoticed.
            ADD_FAILURE() << name << " accepted as " << culture.Name();
        } catch (const std::runtime_error& e) {
            // The message must contain the name as it was given, so that a wrong setting can be
            // found from the error.
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// LC_ALL goes before LANG. Unlike the constructor, which throws for an unknown locale, this path
// falls back to en-US, so a strange environment does not stop the program. Each pair of variables
// lives in its own block and ends before the next is set.
TEST(LocaleCultureTest, FromEnvironment) {
    {
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(LocaleCulture::FromEnvironment().Name(), "de-DE");
    }
    {
        ScopedEnv all("LC_ALL", "en_US.UTF-8");
        ScopedEnv lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(LocaleCulture::FromEnvironment().Name(), "en-US");
    }
    {
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv lang("LANG", "zz_QQ.UTF-8");
        EXPECT_EQ(LocaleCulture::FromEnvironment().Name(), "en-US");  // Unknown: fallback.
    }
    {
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv lang("LANG", nullptr);
        EXPECT_EQ(LocaleCulture::FromEnvironment().Name(), "en-US");
    }
}

TEST(LocaleCultureTest, MorePatterns) {
    const LocaleCulture en("en-US");
    // Zeros are digits that are always written, before the point as well as after it.
    EXPECT_EQ(en.FormatNumber(5.0, "00"), "05");
    EXPECT_EQ(en.FormatNumber(5.0, "0.00"), "5.00");
    // An unquoted percent sign multiplies by 100, so 0.256 becomes 25.6 and rounds to 26. Escaped
    // with a backslash, as in the next check, it is only text and 0.256 itself rounds to 0.
    EXPECT_EQ(en.FormatNumber(0.256, "0%"), "26%");
    EXPECT_EQ(en.FormatNumber(0.256, "0\\%"), "0%");
    EXPECT_EQ(en.FormatNumber(1234.5, "#,##0.##' ft'"), "1,234.5 ft");
    // The minus goes in front of the pattern's leading text, not between the dollar sign and the
    // digits.
    EXPECT_EQ(en.FormatNumber(-1234.5, "$#,0"), "-$1,235");
    EXPECT_EQ(en.FormatNumber(3.0, "0 'E-x'"), "3 E-x");
    // Separate sections for positive and negative values are not supported and are refused rather
    // than half applied.
    EXPECT_THROW((void)en.FormatNumber(1.0, "0;0"), std::invalid_argument);
}

TEST(LocaleCultureTest, GroupingFollowsTheCulture) {
    // Indian grouping takes three digits first and then two at a time.
    EXPECT_EQ(LocaleCulture("en-IN").FormatNumber(1234567.0, "#,0"), "12,34,567");
    EXPECT_EQ(LocaleCulture("es-ES").FormatNumber(5000.0, "#,0"), "5.000");  // Four digits too.
    // The separator is U+202F, written as its UTF-8 bytes. The literal is split because a hex
    // escape would otherwise take the zeros that follow as more of its digits.
    EXPECT_EQ(LocaleCulture("fr-FR").FormatNumber(5000.0, "#,0"),
              "5\xE2\x80\xAF"
              "000");
}

struct LatinDigitsCase {
    const char* locale;
    const char* grouped;    // 1234567.5 as "#,##0.##"
    const char* thousands;  // 1.5 as "0.##K"
    const char* negative;   // -5000 as "#,0"
};

// Locales whose own digits are not Latin still write 0-9, with their own separators.
const LatinDigitsCase kLatinDigitsCases[] = {
    {"en-US", "1,234,567.5", "1.5K", "-5,000"},
    {"de-DE", "1.234.567,5", "1,5K", "-5.000"},
    {"ar-EG", "1,234,567.5", "1.5K", "-5,000"},       // No left-to-right mark before the minus.
    {"fa-IR", "1,234,567.5", "1.5K", "\u22125,000"},  // Its own minus sign.
    {"hi-IN-u-nu-deva", "12,34,567.5", "1.5K", "-5,000"},
};

// Each text is also parsed back, so a locale must accept its own separators and its own minus
// sign, U+2212 for fa-IR included.
TEST(LocaleCultureTest, LatinDigitsInEveryLocale) {
    const LocalDateTime t{2026, 12, 22, 23, 20, 40};
    for (const LatinDigitsCase& c : kLatinDigitsCases) {
        const LocaleCulture culture(c.locale);
        // The name keeps its extension, even though the Devanagari digits it asks for are not
        // used.
        EXPECT_EQ(culture.Name(), c.locale);
        EXPECT_EQ(culture.FormatNumber(1234567.5, "#,##0.##"), c.grouped) << c.locale;
        EXPECT_EQ(culture.FormatNumber(1.5, "0.##K"), c.thousands) << c.locale;
        EXPECT_EQ(culture.FormatFloat(0.0f, "#,0"), "0") << c.locale;  // Not "٠", a dot.
        EXPECT_EQ(culture.FormatNumber(-5000.0, "#,0"), c.negative) << c.locale;
        EXPECT_EQ(culture.ParseFloat(c.negative), -5000.0f) << c.locale;
        EXPECT_EQ(culture.ParseFloat(c.grouped), 1234567.5f) << c.locale;
        const std::string date = culture.FormatDateTime(t);
        // The hour is left out of the list because 23 is written as 11 by locales with a
        // twelve-hour clock.
        for (const char* part : {"2026", "12", "22", "20", "40"}) {
            EXPECT_NE(date.find(part), std::string::npos) << c.locale << ": " << date;
        }
    }
}

TEST(LocaleCultureTest, NotANumberAndInfinity) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(en.FormatNumber(nan, "#,0"), "NaN");
    EXPECT_EQ(de.FormatNumber(nan, "#,0"), "NaN");
    // Not a number skips the digit places of the pattern but keeps its text, hence the K. Infinity
    // is the sign U+221E, with the minus in front.
    EXPECT_EQ(en.FormatNumber(nan, "0.##K"), "NaNK");
    EXPECT_EQ(en.FormatNumber(inf, "#,0"), "\xE2\x88\x9E");
    EXPECT_EQ(en.FormatNumber(-inf, "#,0"), "-\xE2\x88\x9E");
}

TEST(LocaleCultureTest, FifteenDigitsForDoublesSevenForFloats) {
    const LocaleCulture en("en-US");
    // 1.005f is 1.00499999523...: C# formats a float from its 7 digits "1.005".
    EXPECT_EQ(en.FormatFloat(1.005f, "0.##"), "1.01");
    // Widened to double, the same value is rounded at 15 digits to 1.00499999523163, which is
    // below the half and gives 1 instead of 1.01.
    EXPECT_EQ(en.FormatNumber(static_cast<double>(1.005f), "0.##"), "1");
    // The double just below 1.005 still reads "1.00500000000000" at 15 digits.
    EXPECT_EQ(en.FormatNumber(std::nextafter(1.005, 0.0), "0.##"), "1.01");
    EXPECT_EQ(en.FormatFloat(12.7f, "#,0"), "13");
    // At seven digits 99999997952 rounds up to 1.000000E+11, which is why every digit after the
    // first is zero.
    EXPECT_EQ(en.FormatFloat(99999997952.0f, "#,0"), "100,000,000,000");
    EXPECT_EQ(en.FormatFloat(-5000.0f, "#,0"), "-5,000");
}

TEST(LocaleCultureTest, FormatsAreCachedAndRepeatable) {
    const LocaleCulture en("en-US");
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(en.FormatNumber(1.234, "0.##K"), "1.23K");
        // Both patterns ask for grouping and at least one digit, so they must agree although they
        // are different strings.
        ASSERT_EQ(en.FormatNumber(i, "#,0"), en.FormatNumber(i, "#,##0"));
    }
    // More patterns in turn than are kept at hand, patterns of one length among them, and the
    // same text from a buffer that held another pattern before: each call gets its own.
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {{"0.##K", "1234.57K"}, {"0.##M", "1234.57M"}, {"0.#B", "1234.6B"},
                          {"#,0", "1,235"},      {"0.000", "1234.567"}, {"0", "1235"},
                          {"0.##", "1234.57"}};
    // One string is reused for every pattern, so the same storage holds different text from call
    // to call. A format kept by the address of its pattern would be the wrong one here.
    std::string pattern;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // The step through the table is 1, 2 and then 3. Seven is prime, so each round still
            // meets every case once, but in another order: the second goes 0, 2, 4, 6, 1, 3, 5.
            const Case& c = cases[(i * (round + 1)) % std::size(cases)];
            pattern = c.pattern;
            ASSERT_EQ(en.FormatNumber(1234.5671, pattern), c.text) << c.pattern;
        }
    }
}

// Without a pattern a double gets as many digits as it takes to read the same value back, and no
// grouping. The exponent form starts at 1E+15 for large values and below 0.0001 for small ones,
// with at least two exponent digits. Negative zero loses its sign.
TEST(LocaleCultureTest, FormatGeneral) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    EXPECT_EQ(en.FormatGeneral(29.0), "29");
    EXPECT_EQ(en.FormatGeneral(29.5), "29.5");
    EXPECT_EQ(de.FormatGeneral(29.5), "29,5");
    EXPECT_EQ(en.FormatGeneral(0.1), "0.1");
    EXPECT_EQ(en.FormatGeneral(3600.25), "3600.25");
    EXPECT_EQ(en.FormatGeneral(0.0), "0");
    EXPECT_EQ(en.FormatGeneral(-0.0), "0");
    EXPECT_EQ(en.FormatGeneral(-12.75), "-12.75");
    EXPECT_EQ(en.FormatGeneral(1234567.0), "1234567");  // No grouping.
    EXPECT_EQ(en.FormatGeneral(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(en.FormatGeneral(0.0001), "0.0001");
    EXPECT_EQ(en.FormatGeneral(0.00001), "1E-05");
    EXPECT_EQ(en.FormatGeneral(1e14), "100000000000000");
    EXPECT_EQ(en.FormatGeneral(1e15), "1E+15");
    EXPECT_EQ(de.FormatGeneral(1.5e20), "1,5E+20");
    EXPECT_EQ(en.FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(en.FormatGeneral(-std::numeric_limits<double>::infinity()), "-\xE2\x88\x9E");
    // Round trip through the general form.
    for (const double v : {1.0 / 3.0, 123.456, 2.5e-7, 6.02e23, 1e-300}) {
        const std::string text = en.FormatGeneral(v);
        // Compared exactly, not within a tolerance; std::stod can read the text because en-US
        // writes a point.
        EXPECT_EQ(std::stod(text), v) << text;
    }
}

// Spaces and tabs around the number and one sign directly before it are accepted, and leading
// zeros stay decimal. Grouping, fractions and exponents are not, and a value one past either end
// of int gives nullopt instead of wrapping.
TEST(LocaleCultureTest, ParseInt) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    EXPECT_EQ(en.ParseInt("42"), 42);
    EXPECT_EQ(en.ParseInt("-42"), -42);
    EXPECT_EQ(en.ParseInt("+7"), 7);
    EXPECT_EQ(en.ParseInt("  12 \t"), 12);
    EXPECT_EQ(en.ParseInt("007"), 7);
    EXPECT_EQ(en.ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(en.ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(de.ParseInt("5"), 5);
    for (const char* bad : {"", " ", "abc", "12abc", "1.5", "1,000", "2147483648", "-2147483649",
                            "99999999999999999999", "- 1", "1 2", "0x10", "--1", "+-1", "1e3"}) {
        EXPECT_EQ(en.ParseInt(bad), std::nullopt) << bad;
    }
}

// More lenient than ParseInt: grouping, an exponent and a missing digit on one side of the point
// are accepted. The two ends of the range differ: 1e-50 is too small and becomes 0, while 1e40 is
// too large for a float and gives nullopt.
TEST(LocaleCultureTest, ParseFloat) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    EXPECT_EQ(en.ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(de.ParseFloat("1,5"), 1.5f);
    EXPECT_EQ(en.ParseFloat("-0.25"), -0.25f);
    EXPECT_EQ(en.ParseFloat(" 3 "), 3.0f);
    EXPECT_EQ(en.ParseFloat(".5"), 0.5f);
    EXPECT_EQ(en.ParseFloat("5."), 5.0f);
    EXPECT_EQ(en.ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(de.ParseFloat("1.234,5"), 1234.5f);
    EXPECT_EQ(de.ParseFloat("1.5"), 15.0f);  // As in .NET: "." groups digits in German.
    EXPECT_EQ(en.ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(en.ParseFloat("2.5E-2"), 0.025f);
    EXPECT_EQ(en.ParseFloat("0.1"), 0.1f);  // Correctly rounded to float.
    EXPECT_EQ(en.ParseFloat("1e-50"), 0.0f);
    // The star reads the optional, so this line relies on "NaN" being accepted.
    EXPECT_TRUE(std::isnan(*en.ParseFloat("NaN")));
    EXPECT_EQ(en.ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(en.ParseFloat("\xE2\x88\x9E"), std::numeric_limits<float>::infinity());
    for (const char* bad :
         {"", "abc", "1.5x", "1.5.5", "1e", "e5", ".", "1e40", "-1e39", "1e999999999999", ",5",
          "1 .5", "0x1p3", "+-1", "--1", "- 1", "Infinityx"}) {
        EXPECT_EQ(en.ParseFloat(bad), std::nullopt) << bad;
    }
    // A decimal separator may appear once, whichever character the culture uses for it.
    EXPECT_EQ(de.ParseFloat("1,5,5"), std::nullopt);
    EXPECT_EQ(de.ParseFloat("+1.234,5"), 1234.5f);
    EXPECT_EQ(LocaleCulture("fr-FR").ParseFloat("1 234,5"), 1234.5f);  // A space for U+202F.
}

struct DateCase {
    LocalDateTime time;
    const char* enUS;
    const char* deDE;
};

// The rows sit on the edges: midnight and noon, which both read 12 on the twelve-hour clock, a
// leap day, the last second of a year, and the years 1 and 9999, the first padded to four digits.
const DateCase kDateCases[] = {
    {{2026, 12, 22, 23, 20, 40}, "12/22/2026 11:20:40 PM", "22.12.2026 23:20:40"},
    {{2026, 1, 2, 0, 5, 9}, "1/2/2026 12:05:09 AM", "02.01.2026 00:05:09"},
    {{2028, 2, 29, 12, 0, 0}, "2/29/2028 12:00:00 PM", "29.02.2028 12:00:00"},
    {{1999, 12, 31, 23, 59, 59}, "12/31/1999 11:59:59 PM", "31.12.1999 23:59:59"},
    {{2000, 1, 1, 0, 0, 0}, "1/1/2000 12:00:00 AM", "01.01.2000 00:00:00"},
    {{1, 1, 1, 1, 1, 1}, "1/1/0001 1:01:01 AM", "01.01.0001 01:01:01"},
    {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM", "31.12.9999 23:59:59"},
};

// The table is used in both directions, so the expected texts also serve as parser input.
TEST(LocaleCultureTest, DateTimeTextAndRoundTrip) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    EXPECT_EQ(en.DateTimePattern(), "M/d/yyyy h:mm:ss a");
    EXPECT_EQ(de.DateTimePattern(), "dd.MM.yyyy HH:mm:ss");
    for (const DateCase& c : kDateCases) {
        EXPECT_EQ(en.FormatDateTime(c.time), c.enUS);
        EXPECT_EQ(de.FormatDateTime(c.time), c.deDE);
        EXPECT_EQ(en.ParseDateTime(c.enUS), c.time) << c.enUS;
        EXPECT_EQ(de.ParseDateTime(c.deDE), c.time) << c.deDE;
    }
}

// A culture loads its dates when the first is asked for: moved by then, or named in a POSIX
// spelling, it still has its own locale's.
TEST(LocaleCultureTest, DatesAskedForLaterAreTheCulturesOwn) {
    LocaleCulture culture("en-US");
    EXPECT_EQ(culture.DateTimePattern(), "M/d/yyyy h:mm:ss a");
    // The target has already loaded its en-US dates, and the assignment must replace them along
    // with the name.
    culture = LocaleCulture("de_DE.UTF-8");
    EXPECT_EQ(culture.FormatShortTime({2026, 12, 24, 5, 42, 33}), "05:42");
    LocaleCulture fresh("de-DE");
    // Moved before any date was asked for, so the new object has to load them itself from what the
    // move carried over.
    const LocaleCulture moved(std::move(fresh));
    EXPECT_EQ(moved.FormatDateTime({1999, 12, 31, 23, 59, 59}), "31.12.1999 23:59:59");
}

TEST(LocaleCultureTest, ShortTimeOfDay) {
    struct Case {
        const char* locale;
        LocalDateTime time;
        const char* text;
    };
    for (const Case& c : {
             Case{"en-US", {2026, 12, 24, 5, 42, 33}, "5:42 AM"},
             Case{"en-US", {2026, 12, 24, 17, 7, 0}, "5:07 PM"},
             Case{"de-DE", {2026, 12, 24, 5, 42, 33}, "05:42"},
             Case{"ar-EG", {2026, 12, 24, 17, 7, 0}, "5:07 \u0645"},
         }) {
        // The seconds are dropped, not rounded. For ar-EG the digits are Latin while the afternoon
        // mark stays Arabic.
        EXPECT_EQ(LocaleCulture(c.locale).FormatShortTime(c.time), c.text) << c.locale;
    }
}

TEST(LocaleCultureTest, DateTimeRoundTripsEverySecondOfADay) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    // Every seventh second is tried, 12,343 in all. Seven shares no factor with 60, so each value
    // of the seconds and of the minutes still comes up.
    for (int s = 0; s < 86400; s += 7) {
        // Local times carry no zone, so the hour between two and three that European clocks skip
        // that night must round trip like the others.
        const LocalDateTime t = AddSeconds({2026, 3, 29, 0, 0, 0}, s);  // A DST day in Europe.
        ASSERT_EQ(en.ParseDateTime(en.FormatDateTime(t)), t) << en.FormatDateTime(t);
        ASSERT_EQ(de.ParseDateTime(de.FormatDateTime(t)), t) << de.FormatDateTime(t);
    }
}

TEST(LocaleCultureTest, OtherCulturesRoundTripToo) {
    const LocalDateTime t{2026, 12, 22, 23, 20, 40};
    for (const char* name :
         {"fr-FR", "ja-JP", "en-GB", "th-TH", "ar-EG", "fa-IR", "ru-RU", "en-IN"}) {
        const LocaleCulture culture(name);
        const std::string text = culture.FormatDateTime(t);
        EXPECT_EQ(culture.ParseDateTime(text), t) << name << ": " << text;
        // The year must be the Gregorian one even where another calendar is usual; in the Thai
        // Buddhist calendar this date falls in 2569.
        EXPECT_NE(text.find("2026"), std::string::npos) << name << ": " << text;
    }
}

TEST(LocaleCultureTest, AnEarlierStampInArabicIndicDigitsStillReads) {
    // A quit stamp an ar-EG player's game wrote before dates went to Latin digits.
    const char* stamp =
        "\u0662\u0663\u200F/\u0661\u0662\u200F/\u0662\u0660\u0662\u0666 "
        "\u0664:\u0662\u0666:\u0664\u0660 \u0635";
    // The stamp reads 23/12/2026 4:26:40 with right-to-left marks between the date fields, and its
    // last letter is the morning mark, so the hour stays 4.
    EXPECT_EQ(LocaleCulture("ar-EG").ParseDateTime(stamp),
              (LocalDateTime{2026, 12, 23, 4, 26, 40}));
}

TEST(LocaleCultureTest, NoBreakSpacesReadAsSpaces) {
    const LocaleCulture en("en-US");
    const LocalDateTime t{2026, 12, 22, 23, 20, 40};
    EXPECT_EQ(en.ParseDateTime("12/22/2026 11:20:40\xE2\x80\xAFPM"), t);  // ICU 72's own form.
    // This one is U+00A0, between date and time. The literal breaks off after it so that the
    // digits of 11 are not read as part of the hex escape.
    EXPECT_EQ(en.ParseDateTime("12/22/2026\xC2\xA0"
                               "11:20:40 PM"),
              t);
}

// The whole text must match: a leading space, something left over at the end or missing seconds
// are enough to refuse it. Fields are checked against the calendar too, so 29 February fails in
// 2027 while the table above accepts it in 2028.
TEST(LocaleCultureTest, BadDateTimeTextIsNullopt) {
    const LocaleCulture en("en-US");
    const LocaleCulture de("de-DE");
    for (const char* bad :
         {"", "garbage", "12/22/2026", "11:20:40 PM", "12/22/2026 11:20:40 PM x",
          " 12/22/2026 11:20:40 PM", "13/22/2026 11:20:40 PM", "2/30/2026 11:20:40 PM",
          "2/29/2027 11:20:40 PM", "12/32/2026 11:20:40 PM", "12/22/2026 13:20:40 PM",
          "12/22/2026 11:60:40 PM", "12/22/2026 11:20:60 PM", "12/22/2026 11:20 PM",
          "22.12.2026 23:20:40", "2026-12-22 23:20:40"}) {
        // With an AM or PM mark the hour has to fit a twelve-hour clock, so 13:20:40 PM is refused
        // rather than taken as 1 PM.
        EXPECT_EQ(en.ParseDateTime(bad), std::nullopt) << bad;
    }
    // On the 24-hour clock the hours end at 23; 24:20:40 is not carried over into the next day.
    for (const char* bad : {"", "12/22/2026 11:20:40 PM", "32.12.2026 23:20:40",
                            "22.13.2026 23:20:40", "22.12.2026 24:20:40", "29.02.2027 10:00:00",
                            "22.12.2026 23:20:40 Uhr", "22.12.2026 23:20"}) {
        EXPECT_EQ(de.ParseDateTime(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace platform
