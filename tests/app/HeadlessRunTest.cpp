#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

std::string Where(platform::Vec2 at) {
    return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
}

const std::string kTap = Where(HeadlessRun::kTapPoint);

// Writes what each frame saw of the pointer ("down X Y", "up X Y" or "-") and each focus change.
class PointerJournal : public platform::Component {
  public:
    explicit PointerJournal(std::vector<std::string>& log) : log_(log) {}

    void Update() override {
        const platform::Input& input = engine().input();
        const platform::Vec2 at = input.mousePosition();
        const std::string where =
            std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
        if (input.GetMouseButtonDown()) {
            log_.push_back("down " + where);
        } else if (input.GetMouseButtonUp()) {
            log_.push_back("up " + where);
        } else {
            log_.push_back("-");
        }
    }
    void OnApplicationFocus(bool focused) override { log_.push_back(focused ? "focus" : "blur"); }

  private:
    std::vector<std::string>& log_;
};

// An engine stepped at a tenth of a second whose one object keeps a pointer journal.
class HeadlessRunTest : public ::testing::Test {
  protected:
    HeadlessRunTest() : driver(engine, 0.1f) {
        engine.RegisterScene("Test", [this](platform::Engine& e, platform::Scene&) {
            e.CreateObject("Journal").AddComponent<PointerJournal>(log);
        });
        engine.Boot("Test");
    }

    static InputScript Script(const std::string& text) {
        std::istringstream in(text);
        return InputScript::Parse(in, "run.txt");
    }

    std::vector<std::string> log;
    platform::Engine engine{platform::Services{}};
    platform::HeadlessDriver driver;
};

TEST_F(HeadlessRunTest, ScriptedTapsQueueBehindAHeldPressAndQuitEndsTheRun) {
    HeadlessRun run(driver, 0.0,
                    Script("at 0.1 tap 10 700\n"
                           "at 0.1 tap 30 680\n"
                           "at 0.4 focus 0\n"
                           "at 0.5 quit\n"
                           "at 0.6 tap 50 660\n"));
    log.clear();
    run.RunTo(10.0);

    EXPECT_TRUE(run.quit());
    EXPECT_NEAR(run.seconds(), 0.5, 1e-6);
    // The second tap at 0.1 s waits for the first one's release; the focus change at 0.4 s is
    // not held up by the second release; the quit runs no frame and drops the later tap.
    const std::vector<std::string> expected{"-",          "down 10 20", "up 10 20",
                                            "down 30 40", "blur",       "up 30 40"};
    EXPECT_EQ(log, expected);
}

TEST_F(HeadlessRunTest, SteadyTapsPressOneFrameAndReleaseTheNext) {
    HeadlessRun run(driver, 5.0);
    log.clear();
    run.RunTo(0.6);

    EXPECT_FALSE(run.quit());
    EXPECT_NEAR(run.seconds(), 0.6, 1e-6);
    const std::vector<std::string> expected{
        "-", "-", "down " + kTap, "up " + kTap, "down " + kTap, "up " + kTap};
    EXPECT_EQ(log, expected);
}

TEST_F(HeadlessRunTest, AScriptedTapAndASteadyTapInOneFrameTakeTurns) {
    HeadlessRun run(driver, 5.0, Script("at 0.2 tap 10 700\n"));
    log.clear();
    run.RunTo(0.6);

    // The script's tap goes first; the steady tap comes once that press is released.
    const std::vector<std::string> expected{
        "-", "-", "down 10 20", "up 10 20", "down " + kTap, "up " + kTap};
    EXPECT_EQ(log, expected);
}

}  // namespace
