#pragma once

#include <cstddef>
#include <optional>

#include "app/InputScript.h"
#include "platform/core/Vector.h"

namespace platform {
class HeadlessDriver;
}

// Plays a run with no window frame by frame: the input script's commands at their times, and
// the given number of taps a second on the character. A tap is a press in one frame and its
// release in the next.
class HeadlessRun {
  public:
    HeadlessRun(platform::HeadlessDriver& driver, double tapsPerSecond, InputScript script = {});

    // Runs frames until the given seconds have passed or the script quits.
    void RunTo(double seconds);
    [[nodiscard]] bool quit() const { return quit_; }
    [[nodiscard]] double seconds() const;

  private:
    void Step();
    // The script's commands due by now, in order, until one has to wait for a later frame.
    void RunDueCommands(double now, bool releasedThisFrame);
    // A press this frame, released next frame; false when a press is still held.
    bool Press(platform::Vec2 point);

    platform::HeadlessDriver& driver_;
    double tapInterval_;
    double nextTap_;
    InputScript script_;
    std::size_t nextCommand_ = 0;
    std::optional<platform::Vec2> releaseNextFrame_;
    long frames_ = 0;
    bool quit_ = false;
};
