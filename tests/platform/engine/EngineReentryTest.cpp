// Game code calling back into the engine from inside the engine's own passes: hooks that
// activate objects, tear-down hooks that start work on others, routines that throw.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"

using platform::Engine;
using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::Scene;

namespace {

// Runs a hook the test chooses, then journals it.
class Hooked : public Journal {
  public:
    Hooked(std::vector<std::string>& log, std::string name) : Journal(log, std::move(name)) {}

    void Awake() override {
        if (onAwake) onAwake();
        Journal::Awake();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
        Journal::OnDestroy();
    }

    std::function<void()> onAwake;
    std::function<void()> onDestroy;
};

// Writes to the log when the routine frame holding it is destroyed.
struct FrameGuard {
    std::vector<std::string>& log;
    ~FrameGuard() { log.push_back("frame released"); }
};

Routine Throws() {
    throw std::runtime_error("broken step");
    co_return;
}

Routine WaitsThenThrows() {
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

Routine Holds(std::vector<std::string>& log) {
    FrameGuard guard{log};
    for (;;) co_await NextFrame{};
}

Routine Ticks(std::vector<std::string>& log) {
    for (;;) {
        co_await NextFrame{};
        log.push_back("tick");
    }
}

}  // namespace

TEST_F(EngineFixture, AnObjectHiddenAndShownAgainDuringCreationWakesOnce) {
    GameObject* panel = nullptr;
    Boot([&](Engine& e) {
        Hooked& first = e.CreateObject("first").AddComponent<Hooked>(log, "first");
        panel = &e.CreateObject("panel");
        panel->AddComponent<Journal>(log, "panel");
        first.onAwake = [&] {
            panel->SetActive(false);
            panel->SetActive(true);
        };
    });
    EXPECT_EQ(std::count(log.begin(), log.end(), "panel:Awake"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "panel:OnEnable"), 1);
}

// A child's tear-down hook asks its parent, already torn down in the same pass, for more work.
struct LateWork {
    const char* name;
    std::function<void(platform::Component&, std::vector<std::string>&)> ask;
};

class WorkOnATornDownOwner : public EngineFixture, public testing::WithParamInterface<LateWork> {};

TEST_P(WorkOnATornDownOwner, IsRefused) {
    GameObject* parent = nullptr;
    Boot([&](Engine& e) {
        parent = &e.CreateObject("parent");
        Journal& owner = parent->AddComponent<Journal>(log, "parent");
        Hooked& child = parent->AddChild("child").AddComponent<Hooked>(log, "child");
        child.onDestroy = [&] { GetParam().ask(owner, log); };
    });
    driver.RunFrames(1);
    engine.Destroy(*parent);
    driver.RunFrames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "tick"), 0);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorkOnATornDownOwner,
    testing::Values(
        LateWork{"Routine", [](auto& owner, auto& log) { owner.StartCoroutine(Ticks(log)); }},
        LateWork{"Invoke", [](auto& owner,
                              auto& log) { owner.Invoke([&log] { log.push_back("tick"); }, 0); }},
        LateWork{"Repeating",
                 [](auto& owner, auto& log) {
                     owner.InvokeRepeating([&log] { log.push_back("tick"); }, 0, 0.1f);
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

// A routine that throws passes the error on, and the scheduler keeps reclaiming stopped routines.
TEST_F(EngineFixture, AThrowingRoutineLeavesTheSchedulerWhole) {
    platform::Component* owner = nullptr;
    Boot([&](Engine& e) { owner = &e.CreateObject("owner").AddComponent<Journal>(log, "o"); });
    driver.RunFrames(1);

    EXPECT_THROW(owner->StartCoroutine(Throws()), std::runtime_error);
    owner->StartCoroutine(WaitsThenThrows());
    EXPECT_THROW(driver.RunFrames(1), std::runtime_error);

    log.clear();
    owner->StopCoroutine(owner->StartCoroutine(Holds(log)));
    EXPECT_EQ(log, std::vector<std::string>{"frame released"});
    driver.RunFrames(1);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

// A view rebuilt in one frame: the old copy is marked for removal and a new one made beside it.
TEST_F(EngineFixture, FindSkipsEverythingUnderAnObjectMarkedForRemoval) {
    GameObject* hand = nullptr;
    Boot([&](Engine& e) { hand = &e.CreateObject("hand"); });
    hand->AddChild("weight").AddChild("label");
    engine.Destroy(hand->child(0));
    GameObject& fresh = hand->AddChild("weight").AddChild("label");

    EXPECT_EQ(engine.activeScene()->Find("label"), &fresh);
    EXPECT_EQ(hand->FindDescendant("label"), &fresh);
}

TEST_F(EngineFixture, AComponentAddedWhileItsObjectIsTornDownIsTornDownToo) {
    GameObject* object = nullptr;
    Boot([&](Engine& e) {
        object = &e.CreateObject("o");
        auto& first = object->AddComponent<Hooked>(log, "first");
        first.onDestroy = [&] { object->AddComponent<Journal>(log, "late"); };
        object->AddComponent<Journal>(log, "second");
    });
    driver.RunFrames(1);
    log.clear();

    engine.Destroy(*object);
    driver.RunFrames(2);
    EXPECT_NE(std::find(log.begin(), log.end(), "second:OnDestroy"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "late:OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "late:Update"), log.end());
}
