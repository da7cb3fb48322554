// The end of a frame: what a scene change tears down and in which order, and a routine that
// throws without cutting the frame short.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/time/RoutineFailure.h"
#include "support/CapturingLog.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::NextFrame;
using platform::Routine;

Routine ThrowsNextFrame(const char* what) {
    co_await NextFrame{};
    throw std::runtime_error(what);
}

Routine Writes(std::vector<std::string>& log, std::string line) {
    for (;;) {
        co_await NextFrame{};
        log.push_back(line);
    }
}

// An engine that logs, so the failures it reports can be read back.
class FrameEnd : public ::testing::Test {
  protected:
    static platform::Services LoggingTo(platform::Log& log) {
        platform::Services services;
        services.log = &log;
        return services;
    }

    platform::CapturingLog errors;
    std::vector<std::string> log;
    Engine engine{LoggingTo(errors)};
    platform::HeadlessDriver driver{engine, 0.1f};
};

TEST_F(FrameEnd, ThrowingRoutinesStillLetTheFrameFlushItsDestroysAndLoadTheNextScene) {
    Journal* left = nullptr;
    Journal* right = nullptr;
    Journal* after = nullptr;
    GameObject* doomed = nullptr;
    engine.RegisterScene("Test", [&](Engine& e) {
        left = &e.CreateObject("left").AddComponent<Journal>(log, "left");
        right = &e.CreateObject("right").AddComponent<Journal>(log, "right");
        after = &e.CreateObject("after").AddComponent<Journal>(log, "after");
        doomed = &e.CreateObject("doomed");
        doomed->AddComponent<Journal>(log, "doomed");
    });
    engine.RegisterScene("Next", [&](Engine& e) { e.CreateObject("next"); });
    engine.Boot("Test");
    driver.RunFrames(1);
    left->StartCoroutine(ThrowsNextFrame("rope snapped"));
    right->StartCoroutine(ThrowsNextFrame("hook bent"));
    after->StartCoroutine(Writes(log, "after ran"));
    engine.Destroy(*doomed);
    engine.LoadScene("Next");
    log.clear();

    try {
        driver.RunFrames(1);
        FAIL() << "the frame reported no failure";
    } catch (const platform::RoutineFailure& failure) {
        EXPECT_STREQ(failure.what(), "a routine of \"left\" failed: rope snapped");
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "after ran"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "doomed:OnDestroy"), 1);
    EXPECT_EQ(engine.activeSceneName(), "Next");
    EXPECT_EQ(errors.Texts(platform::CapturingLog::Level::Error),
              (std::vector<std::string>{"a routine of \"left\" failed: rope snapped",
                                        "a routine of \"right\" failed: hook bent"}));

    // Reported once: the next frame runs clean.
    EXPECT_NO_THROW(driver.RunFrames(1));
}

TEST_F(FrameEnd, ASceneChangeTearsDownInTreeOrderAndStopsTheRoutinesOfWhatItTearsDown) {
    Journal* child = nullptr;
    GameObject* hidden = nullptr;
    engine.RegisterScene("Test", [&](Engine& e) {
        GameObject& parent = e.CreateObject("parent");
        parent.AddComponent<Journal>(log, "parent");
        child = &parent.AddChild("child").AddComponent<Journal>(log, "child");
        hidden = &e.CreateObject("hidden");
        hidden->AddComponent<Journal>(log, "hidden");
    });
    engine.RegisterScene(
        "Next", [&](Engine& e) { e.CreateObject("next").AddComponent<Journal>(log, "next"); });
    engine.Boot("Test");
    driver.RunFrames(1);
    hidden->SetActive(false);
    child->StartCoroutine(Writes(log, "child ticked"));
    engine.LoadScene("Next");
    log.clear();

    driver.RunFrames(1);
    // Each component disables before it is destroyed, parents before children; a hidden object
    // was already disabled and is only destroyed. The new scene's first-frame hooks run in the
    // frame that loaded it, before anything of it is drawn.
    const std::vector<std::string> sceneChange{
        "parent:Update",    "child:Update",    "child ticked",    "parent:OnDisable",
        "parent:OnDestroy", "child:OnDisable", "child:OnDestroy", "hidden:OnDestroy",
        "next:Awake",       "next:OnEnable",   "next:Start",
    };
    EXPECT_EQ(log, sceneChange);

    log.clear();
    driver.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"next:Update", "next:Update"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

}  // namespace
