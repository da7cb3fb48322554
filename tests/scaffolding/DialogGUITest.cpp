/*
 * Checks a debug console that collects printed texts with a time stamp and shows them in a label.
 * A print only takes effect at the end of the frame, so the tests print, run one frame and then
 * read both the stored text and the label. Start builds the console with its parts and must come
 * first.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scaffolding/DialogGUI.h"
#include "support/ScriptedWorld.h"

namespace {

// " \", a line break, two spaces, 21 asterisks, two spaces, "\", a line break, a space.
const std::string kSeparator = " \\\n  *********************  \\\n ";

// The console with its label and Clear button, on a clock at 2026-01-01 12:00:00 (en-US).
class DialogGUITest : public ScriptedWorld {
  protected:
    // The label and button are wired up before the first frame runs, so the console finds them
    // when it starts.
    DialogGUI& Start(bool debug) {
        Boot([this, debug](platform::Engine& e) {
            platform::GameObject& object = e.CreateObject("Dialog GUI");
            auto& console = object.AddComponent<DialogGUI>();
            console.IsDebug = debug;
            label = &object.AddChild("Lines").AddComponent<platform::Text>();
            console.debugTMP = label;
            console.ClearBtn = &object.AddChild("Clear").AddComponent<platform::Button>();
        });
        driver.RunFrames(1);
        // Drops whatever the start wrote, so the tests see only lines that come from their own
        // prints.
        log.Clear();
        return *DialogGUI::Ins();
    }
    platform::Text* label = nullptr;
};

TEST_F(DialogGUITest, WithoutDebuggingAPrintChangesAndLogsNothing) {
    DialogGUI& console = Start(false);
    console.PrintDialogTMP("hello");
    driver.RunFrames(1);
    EXPECT_EQ(console.debugtext, "");
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DialogGUITest, APrintAppendsOneEntryAtTheEndOfTheFrameAndLogsTheTextAlone) {
    DialogGUI& console = Start(true);
    console.PrintDialogTMP("first");
    EXPECT_EQ(console.debugtext, "");
    driver.RunFrames(1);
    // The separator stands before an entry, the first one included. The stamp has whole seconds,
    // so the few frames run here leave it at 12:00:00.
    const std::string first = kSeparator + "1/1/2026 12:00:00 PM - first";
    EXPECT_EQ(console.debugtext, first);
    EXPECT_EQ(label->text, first);
    EXPECT_EQ(log.Texts(platform::CapturingLog::Level::Info), std::vector<std::string>{"first"});

    console.PrintDialogTMP("<b>second</b>");
    driver.RunFrames(1);
    // The second entry goes after the first without changing it, and its markup is kept as typed.
    EXPECT_EQ(console.debugtext, first + kSeparator + "1/1/2026 12:00:00 PM - <b>second</b>");
}

TEST_F(DialogGUITest, ClearThenPrintLeavesOnlyThatEntry) {
    DialogGUI& console = Start(true);
    console.PrintDialogTMP("old");
    driver.RunFrames(1);
    console.ClearBtn->Click();
    // The label empties at the click, with no frame needed, unlike a print.
    EXPECT_EQ(label->text, "");
    console.PrintDialogTMP("new");
    driver.RunFrames(1);
    // The stored text has to be cleared along with the label; otherwise the old entry would come
    // back in front of the new one.
    EXPECT_EQ(console.debugtext, kSeparator + "1/1/2026 12:00:00 PM - new");
}

}  // namespace
