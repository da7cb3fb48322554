/*
 * Checks how the text of an input script becomes a list of timed commands, and how a bad script is
 * refused. The tests parse strings under the made-up name "run.script", which the error messages
 * must repeat with the line number. Two tables cover single lines, good and bad; the tests after
 * them cover what needs more than one line or another screen, such as time order and line
 * counting. The last test reads real scripts from the examples folder, so it depends on the files
 * there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/InputScript.h"
#include "platform/services/Assets.h"

namespace {

using Action = InputScript::Action;
using Command = InputScript::Command;

// No screen size is passed, so taps are measured against the default 405x720.
InputScript ParseText(const std::string& text) {
    std::istringstream in(text);
    return InputScript::Parse(in, "run.script");
}

struct GoodLine {
    const char* line;
    Command expected;
};

class InputScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(InputScriptGoodLine, ReadsAsOneCommand) {
    const InputScript script = ParseText(GetParam().line);
    // An assertion that ends the test here, since indexing an empty list below would be undefined.
    ASSERT_EQ(script.commands().size(), 1u);
    EXPECT_EQ(script.commands()[0], GetParam().expected);
}

// Script taps count y down from the top, while commands hold it up from the bottom: 400 on a 720
// high screen becomes 720 - 400 = 320. The bottom edge itself, 720, is accepted and becomes 0.
// Focus and pause carry their 0 or 1 in the same float that holds the scroll distance.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptGoodLine,
    ::testing::Values(GoodLine{"at 1.5 tap 200 400", {1.5, Action::Tap, {200.0f, 320.0f}, 0.0f}},
                      GoodLine{"  at 0 tap 0 720  ", {0.0, Action::Tap, {0.0f, 0.0f}, 0.0f}},
                      GoodLine{"at 3 focus 0", {3.0, Action::Focus, {}, 0.0f}},
                      GoodLine{"at 4\tfocus 1", {4.0, Action::Focus, {}, 1.0f}},
                      GoodLine{"at 5 pause 1", {5.0, Action::Pause, {}, 1.0f}},
                      GoodLine{"at 6 scroll -2", {6.0, Action::Scroll, {}, -2.0f}},
                      GoodLine{"at 7 quit", {7.0, Action::Quit, {}, 0.0f}}));

struct BadLine {
    const char* line;
    const char* message;  // the whole error text after "run.script:1: "
};

class InputScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLine, IsRefusedNamingTheFileAndLine) {
    try {
        ParseText(GetParam().line);
        FAIL() << "accepted: " << GetParam().line;
    } catch (const std::runtime_error& error) {
        // The whole text is compared, so rewording a parser message means changing the table below
        // too.
        EXPECT_EQ(std::string(error.what()), std::string("run.script:1: ") + GetParam().message);
    }
}

// A number must use up its whole word: "1,5" is refused, not read as 1. "nan" is refused as well,
// since it would compare false with zero and with every other time, leaving it no place in the
// order. Surplus words are errors, as in "quit now".
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLine,
    ::testing::Values(
        BadLine{"tap 1 2", "expected \"at SECONDS COMMAND ...\""},
        BadLine{"at 2", "expected \"at SECONDS COMMAND ...\""},
        BadLine{"at soon tap 1 2", "time \"soon\" is not a number"},
        BadLine{"at 1,5 quit", "time \"1,5\" is not a number"},
        BadLine{"at nan quit", "time \"nan\" is not a number"},
        BadLine{"at -1 quit", "time -1 is before the start"},
        BadLine{"at 1 jump", "unknown command \"jump\" (tap, focus, pause, scroll, quit or print)"},
        BadLine{"at 1 tap 10", "expected \"at SECONDS tap X Y\""},
        BadLine{"at 1 tap 10 20 30", "expected \"at SECONDS tap X Y\""},
        BadLine{"at 1 tap x 20", "x \"x\" is not a number"},
        BadLine{"at 1 tap 500 20", "tap 500 20 is off the 405x720 screen"},
        BadLine{"at 1 tap 10 -1", "tap 10 -1 is off the 405x720 screen"},
        BadLine{"at 1 focus 2", "expected \"at SECONDS focus 0|1\""},
        BadLine{"at 1 pause", "expected \"at SECONDS pause 0|1\""},
        BadLine{"at 1 scroll", "expected \"at SECONDS scroll D\""},
        BadLine{"at 1 quit now", "expected \"at SECONDS quit\""}));

// On a taller screen a tap counts from that screen's top, and its lower part is on the screen.
TEST(InputScript, TapsArePixelsOfTheScreenTheScriptIsPlayedOn) {
    std::istringstream in("at 1 tap 10 850\nat 2 tap 10 900\n");
    const InputScript script = InputScript::Parse(in, "run.script", {405.0f, 900.0f});
    ASSERT_EQ(script.commands().size(), 2u);
    // 900 - 850 = 50; the same tap lies below a 720 high screen, which the second half of the test
    // checks.
    EXPECT_EQ(script.commands()[0].point, (platform::Vec2{10.0f, 50.0f}));
    EXPECT_EQ(script.commands()[1].point, (platform::Vec2{10.0f, 0.0f}));
    try {
        ParseText("at 1 tap 10 850\n");
        FAIL() << "a tap below the 405x720 screen was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "run.script:1: tap 10 850 is off the 405x720 screen");
    }
}

TEST(InputScript, SkipsBlankAndCommentLinesAndCountsThemInLineNumbers) {
    try {
        ParseText("# a run\n\nat 1 quit\n   \nat 2 wave\n");
        FAIL() << "accepted an unknown command";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "run.script:5: unknown command \"wave\" (tap, focus, pause, scroll, quit or print)");
    }
}

TEST(InputScript, RunsCommandsInTimeOrderKeepingTheWrittenOrderAtEqualTimes) {
    const InputScript script =
        ParseText("at 5 quit\nat 1 focus 0\nat 2 tap 10 700\nat 1 focus 1\nat 2 scroll 1\n");
    // The sort has to be stable: both focus commands are at 1 s, and swapping them would leave the
    // game without focus instead of with it.
    std::vector<Command> expected{{1.0, Action::Focus, {}, 0.0f},
                                  {1.0, Action::Focus, {}, 1.0f},
                                  {2.0, Action::Tap, {10.0f, 20.0f}, 0.0f},
                                  {2.0, Action::Scroll, {}, 1.0f},
                                  {5.0, Action::Quit, {}, 0.0f}};
    EXPECT_EQ(script.commands(), expected);
}

TEST(InputScript, LoadNamesAFileItCannotRead) {
    EXPECT_THROW(
        {
            try {
                InputScript::Load("no-such-dir/run.script");
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()),
                          "cannot read input script no-such-dir/run.script");
                // Thrown again so that the outer check sees it; that check is what fails if Load
                // returns normally.
                throw;
            }
        },
        std::runtime_error);
}

// The words after "print" go to the console as written, inner spaces and tags kept.
TEST(InputScript, PrintKeepsTheRestOfTheLine) {
    EXPECT_THROW(ParseText("at 3 print"), std::runtime_error);
    const InputScript script = ParseText("at 2 print  <b>Hello</b>   there ");
    ASSERT_EQ(script.commands().size(), 1u);
    EXPECT_EQ(script.commands()[0].action, Action::Print);
    // Spaces before the first word and after the last are dropped, and the three inside stay.
    EXPECT_EQ(script.commands()[0].text, "<b>Hello</b>   there");
}

}  // namespace

namespace {

// The input scripts the README points players to stay readable, all under the one extension
// (the folder's other files are the JSON documents some examples read).
TEST(InputScriptExamples, EveryExampleLoads) {
    const std::filesystem::path folder = platform::AssetPath("../examples");
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path kind = entry.path().extension();
        if (kind == ".json") continue;
        // A failed expectation does not stop the loop, so a file with a wrong extension is
        // reported and then still loaded as a script.
        EXPECT_EQ(kind, ".script") << entry.path().string();
        SCOPED_TRACE(entry.path().string());
        const InputScript script = InputScript::Load(entry.path());
        EXPECT_FALSE(script.commands().empty());
        ++scripts;
    }
    // Without this, a folder holding no scripts would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(scripts, 0);
}

}  // namespace
