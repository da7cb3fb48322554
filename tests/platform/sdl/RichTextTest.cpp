/*
 * Checks how marked-up text becomes lines of styled runs, and how colour strings are parsed. A
 * table of cases feeds one parameterized test that compares the whole layout, so run boundaries,
 * styles and line breaks must all match; a separate test calls the colour parser directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/RichText.h"

namespace {

using platform::Color;
using platform::RichText;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
// Expected style wherever no tag applies. The cases repeat its 20 and white as literals inside
// With, so a change here must be made there too.
const RichText::Style kBase{false, 20, kWhite};

RichText::Style With(bool bold, int size, Color color) {
    return {bold, size, color};
}

struct Case {
    const char* text;
    bool rich;
    // One entry per line, each a list of runs; a blank line is an entry with no runs, as in
    // "a\n\nb".
    std::vector<RichText::Line> lines;
};

class RichTextLayout : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextLayout, SplitsLinesAndStyledRuns) {
    EXPECT_EQ(RichText::Layout(GetParam().text, kBase, GetParam().rich), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextLayout,
    ::testing::Values(
        Case{"HIGH SCORE:\n12.5 ft", false, {{{"HIGH SCORE:", kBase}}, {{"12.5 ft", kBase}}}},
        Case{"a\n\nb", false, {{{"a", kBase}}, {}, {{"b", kBase}}}},
        // Tags are text when rich text is off.
        Case{"<b>5</b>", false, {{{"<b>5</b>", kBase}}}},
        Case{"x <b>5</b> ft",
             true,
             {{{"x ", kBase}, {"5", With(true, 20, kWhite)}, {" ft", kBase}}}},
        Case{"<size=40><color=yellow>12</color> ft</size>",
             true,
             {{{"12", With(false, 40, kYellow)}, {" ft", With(false, 40, kWhite)}}}},
        Case{"<color=#FF000080>!</color>",
             true,
             {{{"!", With(false, 20, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f})}}}},
        // Tags it does not know, or with bad values, show as written.
        Case{"<u>a</u> <size=big>b", true, {{{"<u>a</u> <size=big>b", kBase}}}},
        Case{"<b>open\nstill bold",
             true,
             {{{"open", With(true, 20, kWhite)}}, {{"still bold", With(true, 20, kWhite)}}}},
        Case{"a < b", true, {{{"a < b", kBase}}}}));

TEST(RichTextColor, ReadsNamesAndHexAndRefusesTheRest) {
    EXPECT_EQ(RichText::ParseColor("white"), kWhite);
    EXPECT_EQ(RichText::ParseColor("#336699"),
              (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}));
    // Five and seven digits miss the accepted lengths of six and eight; "#GGGGGG" has the right
    // length but no hex digits.
    for (const char* bad : {"#12345", "#GGGGGG", "chartreuse", "", "#1234567"}) {
        EXPECT_FALSE(RichText::ParseColor(bad).has_value()) << bad;
    }
}

}  // namespace
