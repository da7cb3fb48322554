/*
 * Drives the engine by hand: presses and releases are only queued, and RunFrames moves the wall
 * clock before each tick, so a frame already sees its new time.
 */
#include "platform/headless/HeadlessDriver.h"

#include <cmath>

namespace platform {

void HeadlessDriver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        AdvanceWallClock(frameSeconds_);
        engine_.Tick(frameSeconds_);
    }
}

// At 60 frames a second 0.5 gives 30 frames, and 0.005 (0.3 of a frame) gives none.
void HeadlessDriver::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds_)));
}

void HeadlessDriver::Tap(Vec2 position) {
    Press(position);
    RunFrames(1);
    Release(position);
    RunFrames(1);
}

void HeadlessDriver::Press(Vec2 position) {
    engine_.input().QueuePointerDown(position);
}

void HeadlessDriver::Release(Vec2 position) {
    engine_.input().QueuePointerUp(position);
}

void HeadlessDriver::Background(double seconds) {
    engine_.SetFocus(false);
    engine_.SetPause(true);
    AdvanceWallClock(seconds);
    engine_.SetPause(false);
    engine_.SetFocus(true);
}

}  // namespace platform
