#pragma once

#include <functional>

#include "platform/engine/Engine.h"

namespace platform {

// Steps an engine at a fixed frame time with no window, as tests, benchmarks and the headless
// run do. Time is only what the driver steps: each frame also moves the fake wall clock by the
// same unscaled seconds, through the callback.
class HeadlessDriver {
  public:
    using WallClockAdvance = std::function<void(double seconds)>;

    explicit HeadlessDriver(Engine& engine, float frameSeconds = 1.0f / 60.0f,
                            WallClockAdvance advanceWallClock = {})
        : engine_(engine), frameSeconds_(frameSeconds), advance_(std::move(advanceWallClock)) {}

    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] float frameSeconds() const { return frameSeconds_; }

    void RunFrames(int frames);
    // Whole frames covering the seconds (rounded to the nearest frame).
    void RunSeconds(double seconds);

    // A press in the next frame and its release in the frame after; runs both frames.
    void Tap(Vec2 position);
    // A press only, seen by the next frame (the release comes with the next Tap or Release).
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Scroll(float delta) { engine_.input().QueueScroll(delta); }

    // Leaves the app for the given seconds, as a phone does: focus and pause are lost, the wall
    // clock moves on while no frame runs, then pause and focus return.
    void Background(double seconds);
    void Focus(bool focused) { engine_.SetFocus(focused); }
    void Pause(bool paused) { engine_.SetPause(paused); }
    void Quit() { engine_.Quit(); }

    // Moves only the wall clock, as time passing while the app is closed.
    void AdvanceWallClock(double seconds) {
        if (advance_) advance_(seconds);
    }

  private:
    Engine& engine_;
    float frameSeconds_;
    WallClockAdvance advance_;
};

}  // namespace platform
