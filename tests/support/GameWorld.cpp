/*
 * Sets up a game engine for tests, together with a frame driver and a wall clock that moves only
 * when told to. The constructors all end in the last one, which either boots the gameplay scene
 * with the given values or leaves the engine without a scene for the test to call Boot itself. The
 * driver reports its seconds to AdvanceWallClock, so frames and wall clock move together.
 */
#include "support/GameWorld.h"

#include "ads/AdsManager.h"
#include "ads/IronSourceManager.h"
#include "lifting/PlayerController.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "scenes/GameplayScene.h"
#include "shell/GameManager.h"

GameWorld::GameWorld(platform::SavedStateStore& savedState)
    : GameWorld(savedState, SceneValues::Shipped()) {}

GameWorld::GameWorld(platform::SavedStateStore& savedState, const SceneValues& values)
    : GameWorld(savedState, values, true) {}

GameWorld::GameWorld() : GameWorld(ownStore_, SceneValues::Shipped(), false) {}

GameWorld::GameWorld(platform::SavedStateStore& savedState, const SceneValues& values,
                     bool bootGameplay)
    : store(savedState),
      engine(Wire(store)),
      driver(engine, kFrameSeconds, [this](double seconds) { AdvanceWallClock(seconds); }),
      values_(values),
      steppedClock_(clock, platform::SteppedClock::Local::WholeSeconds) {
    if (!bootGameplay) return;
    RegisterGameScenes(engine);
    // The real scene under its own name, built with this world's values.
    Boot([this](platform::Engine& e) { BuildGameplaySceneWith(e, values_); }, "Gameplay");
}

GameWorld::~GameWorld() = default;

void GameWorld::Boot(platform::Engine::SceneBuilder build, const std::string& name) {
    // The scene has to be registered first, because the engine boots it by name.
    engine.RegisterScene(name, std::move(build));
    engine.Boot(name);
}

PlayerController& GameWorld::player() const {
    // Needs a booted scene with an object of this name; the result is dereferenced unchecked.
    return *engine.Find("Player")->GetComponent<PlayerController>();
}

GameManager& GameWorld::gameManager() const {
    return *engine.Find("Game Manager")->GetComponent<GameManager>();
}

void GameWorld::TapWorld() {
    driver.Press(kCharacterTapPoint);
    // A frame runs while the pointer is down, so press and release do not fall between the same
    // two frames.
    driver.RunFrames(1);
    driver.Release(kCharacterTapPoint);
}

void GameWorld::PressButton(std::string_view name) {
    // Clicks the component directly, without a pointer position or a frame.
    engine.activeScene()->Find(name)->GetComponent<platform::Button>()->Click();
}

void GameWorld::AddAdService() {
    platform::GameObject& object = engine.CreateObject("Ads Manager");
    auto& manager = object.AddComponent<AdsManager>();
    manager.ironSourceManager = &object.AddComponent<IronSourceManager>();
}

void GameWorld::AdvanceWallClock(double seconds) {
    steppedClock_.Advance(seconds);
}
