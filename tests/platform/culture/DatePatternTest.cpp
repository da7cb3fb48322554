/*
 * Checks date patterns by themselves, with the AM and PM texts passed in: a pattern is taken apart
 * when constructed, then writes a LocalDateTime with Format and reads one back with Parse, which
 * returns nullopt for text that does not fit.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/culture/DatePattern.h"

namespace platform {
namespace {

// Patterns of the kinds the platforms' locale data holds, beyond the two the culture tests use.
TEST(DatePatternTest, FieldsQuotesAndHourCycles) {
    // Seven minutes past midnight tells the hour letters apart: H and K write 0, h writes 12 and k
    // writes 24.
    const LocalDateTime t{2026, 3, 5, 0, 7, 9};
    struct Case {
        const char* pattern;
        const char* text;
    };
    for (const Case& c :
         {Case{"d.M.yy H:mm", "5.3.26 0:07"},
          Case{"yyyy'年'M'月'd'日' HH:mm:ss", "2026年3月5日 00:07:09"}, Case{"h:mm a", "12:07 am"},
          Case{"K:mm a", "0:07 am"}, Case{"k:mm", "24:07"}, Case{"'o''clock' h", "o'clock 12"}}) {
        const DatePattern pattern(c.pattern, "am", "pm");
        EXPECT_EQ(pattern.Format(t), c.text) << c.pattern;
    }
    // An unsupported field is refused when the pattern is built, not at the first Format.
    EXPECT_THROW(DatePattern("EEE d", "AM", "PM"), std::invalid_argument);
}

TEST(DatePatternTest, ParseIsStrictButPassesOverMarksAndReadsArabicDigits) {
    const DatePattern pattern("d\u200F/M\u200F/yyyy h:mm:ss a", "AM", "PM");
    const LocalDateTime t{2026, 12, 23, 16, 26, 40};
    EXPECT_EQ(pattern.Parse(pattern.Format(t)), t);
    EXPECT_EQ(pattern.Parse("23/12/2026 4:26:40 pm"), t);  // no marks, either case
    EXPECT_EQ(pattern.Parse("\u0662\u0663/\u0661\u0662/\u0662\u0660\u0662\u0666 "
                            "\u0664:\u0662\u0666:\u0664\u0660 PM"),
              t);
    for (const char* bad :
         {"23/12/2026 4:26:40", "23/12/2026 4:26:40 PMX", "123/12/2026 4:26:40 PM",
          "23/12/2026  4:26:40 PM", "0/12/2026 4:26:40 PM"}) {
        EXPECT_EQ(pattern.Parse(bad), std::nullopt) << bad;
    }
}

TEST(DatePatternTest, WidenGivesFourDigitYearsAndPlainSpaces) {
    // Only an unquoted yy is widened; a single y already writes the whole year.
    EXPECT_EQ(DatePattern::Widen("M/d/yy"), "M/d/yyyy");
    EXPECT_EQ(DatePattern::Widen("y/MM/dd"), "y/MM/dd");
    EXPECT_EQ(DatePattern::Widen("d 'yy' yy"), "d 'yy' yyyy");
    EXPECT_EQ(DatePattern::Widen("h:mm:ss\u202Fa"), "h:mm:ss a");
}

}  // namespace
}  // namespace platform
