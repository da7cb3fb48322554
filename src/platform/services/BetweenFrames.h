#pragma once

namespace platform {

// Service upkeep the engine runs once each frame is complete (its destroys and scene load
// done), and once more when the app quits: work that must never hold a frame up halfway.
class BetweenFrames {
  public:
    virtual ~BetweenFrames() = default;
    // `seconds`: the frame's unscaled time.
    virtual void AfterFrame(double seconds) = 0;
    virtual void AtQuit() = 0;
};

}  // namespace platform
