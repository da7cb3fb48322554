// The frame's update pass after quiet frames, when the components it meets change under it:
// shown, hidden, destroyed or added by the updates themselves or between frames.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EngineFixture.h"

using platform::Engine;
using platform::GameObject;

namespace {

// A journal whose next Update also runs a call the test sets, once.
class Actor : public Journal {
  public:
    using Journal::Journal;
    void Update() override {
        Journal::Update();
        if (once) std::exchange(once, {})();
    }
    std::function<void()> once;
};

// Three objects a, b (an actor) and c in that order, run until their frames are quiet.
class UpdatePass : public EngineFixture {
  protected:
    void SetUp() override {
        Boot([&](Engine& e) {
            a = &e.CreateObject("a");
            a->AddComponent<Journal>(log, "a");
            actor = &e.CreateObject("b").AddComponent<Actor>(log, "b");
            c = &e.CreateObject("c");
            c->AddComponent<Journal>(log, "c");
        });
        driver.RunFrames(3);
    }

    // Hides an object and runs frames until the hidden one is no longer among those updated,
    // since a component elsewhere woke in the meantime.
    void HideAndSettle(GameObject& object) {
        object.SetActive(false);
        engine.CreateObject("late").AddComponent<Journal>(log, "late");
        driver.RunFrames(3);
    }

    std::vector<std::string> Frame() {
        log.clear();
        driver.RunFrames(1);
        return log;
    }

    GameObject* a = nullptr;
    GameObject* c = nullptr;
    Actor* actor = nullptr;
};

}  // namespace

TEST_F(UpdatePass, AComponentShownByAnEarlierUpdateRunsInTheSameFrame) {
    HideAndSettle(*c);
    actor->once = [&] { c->SetActive(true); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update", "c:OnEnable", "c:Update",
                                                 "late:Update"}));
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a:Update", "b:Update", "c:Update", "late:Update"}));
}

TEST_F(UpdatePass, AComponentShownByALaterUpdateRunsFromTheNextFrame) {
    HideAndSettle(*a);
    actor->once = [&] { a->SetActive(true); };
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"b:Update", "a:OnEnable", "c:Update", "late:Update"}));
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a:Update", "b:Update", "c:Update", "late:Update"}));
}

TEST_F(UpdatePass, AComponentHiddenOrDisabledByAnEarlierUpdateGetsNoneInThatFrame) {
    actor->once = [&] { c->SetActive(false); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update", "c:OnDisable"}));
    c->SetActive(true);
    driver.RunFrames(2);
    actor->once = [&] { c->components()[0]->SetEnabled(false); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update", "c:OnDisable"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update"}));
}

TEST_F(UpdatePass, UpdatesKeepTheirOrderOnceADestroyedComponentHasLeftTheLists) {
    engine.Destroy(*a);
    driver.RunFrames(2);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Update", "c:Update"}));
    // A component added afterwards runs after the others.
    engine.CreateObject("d").AddComponent<Journal>(log, "d");
    driver.RunFrames(1);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Update", "c:Update", "d:Update"}));
}

TEST_F(EngineFixture, PooledComponentsStartInCreationOrderAfterOthersLeaveTheLists) {
    std::vector<GameObject*> pooled;
    Boot([&](Engine& e) {
        e.CreateObject("first").AddComponent<Journal>(log, "first");
        for (const char* name : {"p", "q", "r"}) {
            GameObject& object = e.CreateObject(name);
            object.SetActive(false);
            object.AddComponent<Journal>(log, name);
            pooled.push_back(&object);
        }
    });
    driver.RunFrames(2);
    // The started one and a pooled one that never started leave; the others start when shown,
    // in the order they were made, however they were shown.
    engine.Destroy(*engine.Find("first"));
    engine.Destroy(*pooled[0]);
    driver.RunFrames(1);
    log.clear();
    pooled[2]->SetActive(true);
    pooled[1]->SetActive(true);
    driver.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "q:Awake", "q:OnEnable",
                                             "q:Start", "r:Start", "q:Update", "r:Update"}));
}
