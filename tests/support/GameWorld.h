#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/services/SteppedClock.h"
#include "platform/store/SavedStateStore.h"
#include "scenes/SceneValues.h"
#include "support/MemoryStore.h"
#include "support/TestServices.h"

class GameManager;
class PlayerController;

// A headless engine on every test service: the real "Gameplay" scene on a store the caller
// owns (a second world on the same store is a restart of the game), or a scene of the test's
// own on an in-memory store. Frames are 1/100 s; the fake wall clock moves with them, as in a
// headless run.
class GameWorld : public TestServices {
  public:
    static constexpr float kFrameSeconds = 0.01f;

    // Boots the gameplay scene; the first frame (every Start) has not run yet.
    explicit GameWorld(platform::SavedStateStore& store);
    GameWorld(platform::SavedStateStore& store, const SceneValues& values);
    // Boots nothing: the test registers and boots a scene of its own (see Boot).
    GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    ~GameWorld();

    // Registers the scene under the name and boots it.
    void Boot(platform::Engine::SceneBuilder build, const std::string& name = "Test");
    // Runs the first frame, where every component starts.
    void Start() { driver.RunFrames(1); }

    [[nodiscard]] PlayerController& player() const;
    [[nodiscard]] GameManager& gameManager() const;

    // A press over the character seen by the next frame, and that frame run.
    void TapWorld();
    // Clicks the named button of the active scene, as a tap on it does.
    void PressButton(std::string_view name);

    // Adds the ad service's objects to the running scene, as the loading scene would have left
    // them; call before Start so the game manager finds them at its first frame.
    void AddAdService();

    // Moves the wall clock as the driver does, without running frames.
    void AdvanceWallClock(double seconds);

  private:
    GameWorld(platform::SavedStateStore& store, const SceneValues& values, bool bootGameplay);

    platform::MemoryStore ownStore_;  // the store of a world booted on a scene of the test's

  public:
    platform::SavedStateStore& store;
    platform::Engine engine;
    // Game code a test calls between frames reaches this world's instances.
    platform::Engine::CurrentScope current{engine};
    platform::HeadlessDriver driver;

  private:
    SceneValues values_;
    platform::SteppedClock steppedClock_;
};
