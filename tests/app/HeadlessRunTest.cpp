#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "scenes/GameplayScene.h"
#include "support/GameWorld.h"

namespace {

std::string Where(platform::Vec2 at) {
    return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
}

const std::string kTap = Where(kCharacterTapPoint);

// Writes each press and release a frame saw ("down X Y @frame", "up X Y @frame") and each focus
// change.
class PointerJournal : public platform::Component {
  public:
    explicit PointerJournal(std::vector<std::string>& log) : log_(log) {}

    void Update() override {
        const platform::Input& input = engine().input();
        const std::string at =
            Where(input.mousePosition()) + " @" + std::to_string(engine().frameCount());
        if (input.GetMouseButtonDown()) log_.push_back("down " + at);
        if (input.GetMouseButtonUp()) log_.push_back("up " + at);
    }
    void OnApplicationFocus(bool focused) override { log_.push_back(focused ? "focus" : "blur"); }

  private:
    std::vector<std::string>& log_;
};

// The test world, whose one object keeps a pointer journal. Frames are 1/100 s: the step that
// starts at 0.1 s runs frame 11.
class HeadlessRunTest : public ::testing::Test {
  protected:
    HeadlessRunTest() {
        world.Boot([this](platform::Engine& e) {
            e.CreateObject("Journal").AddComponent<PointerJournal>(log);
        });
    }

    static InputScript Script(const std::string& text) {
        std::istringstream in(text);
        return InputScript::Parse(in, "run.script");
    }

    std::vector<std::string> log;
    GameWorld world;
};

TEST_F(HeadlessRunTest, ScriptedTapsQueueBehindAHeldPressAndQuitEndsTheRun) {
    HeadlessRun run(world.driver, 0.0,
                    Script("at 0.1 tap 10 700\n"
                           "at 0.1 tap 30 680\n"
                           "at 0.13 focus 0\n"
                           "at 0.15 quit\n"
                           "at 0.2 tap 50 660\n"));
    log.clear();
    run.RunTo(10.0);

    EXPECT_TRUE(run.quit());
    EXPECT_NEAR(run.seconds(), 0.15, 1e-6);
    // The second tap at 0.1 s waits for the first one's release; the focus change at 0.13 s is
    // not held up by the second release; the quit runs no frame and drops the later tap.
    const std::vector<std::string> expected{"down 10 20 @11", "up 10 20 @12", "down 30 40 @13",
                                            "blur", "up 30 40 @14"};
    EXPECT_EQ(log, expected);
}

TEST_F(HeadlessRunTest, SteadyTapsPressOneFrameAndReleaseTheNext) {
    HeadlessRun run(world.driver, 5.0);
    log.clear();
    run.RunTo(0.6);

    EXPECT_FALSE(run.quit());
    EXPECT_NEAR(run.seconds(), 0.6, 1e-6);
    const std::vector<std::string> expected{"down " + kTap + " @21", "up " + kTap + " @22",
                                            "down " + kTap + " @41", "up " + kTap + " @42"};
    EXPECT_EQ(log, expected);
}

TEST_F(HeadlessRunTest, AScriptedTapAndASteadyTapInOneFrameTakeTurns) {
    HeadlessRun run(world.driver, 5.0, Script("at 0.2 tap 10 700\n"));
    log.clear();
    run.RunTo(0.3);

    // The script's tap goes first; the steady tap comes once that press is released.
    const std::vector<std::string> expected{"down 10 20 @21", "up 10 20 @22",
                                            "down " + kTap + " @23", "up " + kTap + " @24"};
    EXPECT_EQ(log, expected);
}

}  // namespace
