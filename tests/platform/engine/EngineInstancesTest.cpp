#include <gtest/gtest.h>

#include <memory>

#include "lifting/Pool.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "scaffolding/Singleton.h"

namespace {

using platform::Engine;

class Registry : public Singleton<Registry> {};

class Effects : public Pool<Effects> {};

// Writes down, every frame, which instances class-wide game code reaches from inside it.
class Witness : public platform::Component {
  public:
    void Update() override {
        current = Engine::Current();
        registry = Registry::Ins();
        effects = Effects::SharedInstance();
    }

    Engine* current = nullptr;
    Registry* registry = nullptr;
    Effects* effects = nullptr;
};

// One engine with a registered singleton, a pool and a witness of its own.
struct World {
    World() {
        engine.RegisterScene("World", [this](Engine& e) {
            platform::GameObject& object = e.CreateObject("Services");
            registry = &object.AddComponent<Registry>();
            effects = &object.AddComponent<Effects>();
            witness = &object.AddComponent<Witness>();
        });
        engine.Boot("World");
    }

    Engine engine{platform::Services{}};
    platform::HeadlessDriver driver{engine, 0.1f};
    Registry* registry = nullptr;
    Effects* effects = nullptr;
    Witness* witness = nullptr;
};

void ExpectSeesItsOwn(const World& world) {
    EXPECT_EQ(world.witness->current, &world.engine);
    EXPECT_EQ(world.witness->registry, world.registry);
    EXPECT_EQ(world.witness->effects, world.effects);
}

TEST(EngineInstances, TwoEnginesSteppingInTurnEachSeeOnlyTheirOwnInstances) {
    World first;
    auto second = std::make_unique<World>();
    ASSERT_NE(first.registry, second->registry);
    for (int round = 0; round < 3; ++round) {
        first.driver.RunFrames(1);
        ExpectSeesItsOwn(first);
        second->driver.RunFrames(1);
        ExpectSeesItsOwn(*second);
    }
    // Between frames no engine is current, so nothing points at one.
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(Registry::Ins(), nullptr);

    // The second engine going away leaves the first one's instances as they were.
    second.reset();
    first.driver.RunFrames(1);
    ExpectSeesItsOwn(first);
    EXPECT_EQ(Engine::Current(), nullptr);
}

TEST(EngineInstances, ADestroyedPoolEmptiesOnlyItsOwnEnginesSlot) {
    World first;
    World second;
    second.engine.Destroy(second.effects->gameObject());
    second.driver.RunFrames(1);
    EXPECT_EQ(second.engine.Get<Effects>(), nullptr);
    EXPECT_EQ(second.engine.Get<Registry>(), nullptr);  // it shared the pool's object
    EXPECT_EQ(first.engine.Get<Effects>(), first.effects);
    EXPECT_EQ(first.engine.Get<Registry>(), first.registry);
}

TEST(EngineInstances, AScopeEndingOutOfOrderLeavesTheOthersCurrent) {
    Engine one{platform::Services{}};
    Engine two{platform::Services{}};
    auto outer = std::make_unique<Engine::CurrentScope>(one);
    {
        Engine::CurrentScope inner(two);
        EXPECT_EQ(Engine::Current(), &two);
        outer.reset();
        EXPECT_EQ(Engine::Current(), &two);
    }
    EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
