#pragma once

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/services/CapturingLog.h"
#include "platform/services/FakeClock.h"
#include "platform/services/IcuCulture.h"
#include "platform/services/SavedStateStore.h"
#include "platform/services/SeededRandom.h"
#include "scenes/SceneValues.h"
#include "support/RecordingAudio.h"
#include "support/RecordingVibration.h"
#include "support/ScriptedAdNetwork.h"

class GameManager;
class PlayerController;

// The real "Gameplay" scene booted headless on a store the test owns, so a second world on the
// same store is a restart of the game. Frames are 1/100 s; the fake wall clock moves with them
// (UTC to the sub-second, local time in whole seconds).
class GameWorld {
  public:
    static constexpr float kFrameSeconds = 0.01f;

    // Boots the scene; the first frame (every Start) has not run yet.
    explicit GameWorld(platform::SavedStateStore& store);
    GameWorld(platform::SavedStateStore& store, const SceneValues& values);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    ~GameWorld();

    // Runs the first frame, where every component starts.
    void Start() { driver.RunFrames(1); }

    PlayerController& player() const;
    GameManager& gameManager() const;

    // A point of the screen over the world, clear of every interface element.
    static platform::Vec2 tapWorld() { return {202.5f, 420.0f}; }
    // A press over the world seen by the next frame, and that frame run.
    void TapWorld();

    // Adds the ad service's objects to the running scene, as the loading scene would have left
    // them; call before Start so the game manager finds them at its first frame.
    void AddAdService();

    // Moves the wall clock as the driver does, without running frames.
    void AdvanceWallClock(double seconds);

    platform::SavedStateStore& store;
    platform::FakeClock clock;
    platform::IcuCulture culture{"en-US"};
    platform::SeededRandom random{12345};
    platform::CapturingLog log;
    RecordingVibration vibration;
    RecordingAudio audio;
    ScriptedAdNetwork ads;  // used once a test adds the ad service
    platform::Engine engine;
    platform::HeadlessDriver driver;

  private:
    platform::Services MakeServices();

    SceneValues values_;
    platform::LocalDateTime startLocal_;
    std::chrono::system_clock::time_point startUtc_;
    double elapsed_ = 0.0;
};
