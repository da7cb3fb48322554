#pragma once

namespace platform {

// The game clock: scaled time, which stands still while the time scale is 0, beside the
// unscaled time that always runs. Only the engine advances it, once per frame.
class GameClock {
  public:
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Seconds of the current frame, scaled and unscaled.
    [[nodiscard]] float deltaTime() const { return deltaTime_; }
    [[nodiscard]] float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Seconds since the engine started, scaled and unscaled.
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double unscaledTime() const { return unscaledTime_; }

    void Advance(float unscaledSeconds) {
        unscaledDeltaTime_ = unscaledSeconds;
        deltaTime_ = unscaledSeconds * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += unscaledSeconds;
    }

  private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
};

}  // namespace platform
