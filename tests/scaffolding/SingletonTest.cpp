#include <gtest/gtest.h>

#include "platform/headless/HeadlessDriver.h"
#include "scaffolding/Singleton.h"
#include "support/GameWorld.h"

namespace {

class Probe : public Singleton<Probe> {
  public:
    int setUps = 0;
    // Across every instance, so a copy that was set up before it removed itself shows.
    static inline int allSetUps = 0;

  protected:
    void SetUp() override {
        ++setUps;
        ++allSetUps;
    }
};

// Each test's engine has slots of its own, so every test starts with none registered.
class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() { Probe::allSetUps = 0; }

    platform::GameObject& AddProbe(platform::Engine& e, const char* name, bool keep = false) {
        platform::GameObject& object = e.CreateObject(name);
        object.AddChild("Child");
        object.AddComponent<Probe>().needDontDestroy = keep;
        return object;
    }

    GameWorld world;
    platform::Engine& engine = world.engine;
    platform::HeadlessDriver& driver = world.driver;
};

TEST_F(SingletonTest, FirstRegistersAndLaterCopiesRemoveTheirWholeObject) {
    ASSERT_EQ(engine.Get<Probe>(), nullptr);
    // The copy's own flag does not save it: only the registered instance's flag counts.
    engine.RegisterScene("Test", [&](platform::Engine& e) {
        AddProbe(e, "First");
        AddProbe(e, "Copy", true);
    });
    engine.Boot("Test");
    driver.RunFrames(1);

    ASSERT_NE(engine.Get<Probe>(), nullptr);
    EXPECT_EQ(engine.Get<Probe>()->gameObject().name(), "First");
    EXPECT_EQ(engine.Get<Probe>()->setUps, 1);
    EXPECT_EQ(Probe::allSetUps, 1);
    EXPECT_EQ(engine.Find("Copy"), nullptr);
    EXPECT_EQ(engine.Find("Child")->parent()->name(), "First");
}

TEST_F(SingletonTest, DestroyingTheRegisteredOneReleasesTheSlotAndACopyLeavesIt) {
    platform::GameObject* second = nullptr;
    engine.RegisterScene("Test", [&](platform::Engine& e) { AddProbe(e, "First"); });
    engine.Boot("Test");
    Probe* first = engine.Get<Probe>();

    // A copy made later removes itself; the slot keeps the first.
    second = &AddProbe(engine, "Second");
    driver.RunFrames(1);
    EXPECT_EQ(engine.Get<Probe>(), first);
    EXPECT_EQ(engine.Find("Second"), nullptr);

    engine.Destroy(first->gameObject());
    driver.RunFrames(1);
    EXPECT_EQ(engine.Get<Probe>(), nullptr);

    // The slot is free again for the next instance.
    second = &AddProbe(engine, "Third");
    EXPECT_EQ(engine.Get<Probe>(), second->GetComponent<Probe>());
}

TEST_F(SingletonTest, AKeptInstanceOutlivesTheSceneAndItsCopyThereRemovesItself) {
    auto build = [&](platform::Engine& e) { AddProbe(e, "Probe", true); };
    engine.RegisterScene("One", build);
    engine.RegisterScene("Two", build);
    engine.Boot("One");
    Probe* kept = engine.Get<Probe>();

    engine.LoadScene("Two");
    driver.RunFrames(2);
    EXPECT_EQ(engine.Get<Probe>(), kept);
    EXPECT_EQ(kept->setUps, 1);
    EXPECT_EQ(Probe::allSetUps, 1);
    EXPECT_EQ(engine.activeScene()->Find("Probe"), nullptr);
    EXPECT_EQ(engine.persistentScene().rootCount(), 1u);
}

TEST_F(SingletonTest, AnInstanceNotKeptGoesWithItsScene) {
    engine.RegisterScene("One", [&](platform::Engine& e) { AddProbe(e, "Probe"); });
    engine.RegisterScene("Empty", [](platform::Engine&) {});
    engine.Boot("One");
    engine.LoadScene("Empty");
    driver.RunFrames(1);
    EXPECT_EQ(engine.Get<Probe>(), nullptr);
}

}  // namespace
