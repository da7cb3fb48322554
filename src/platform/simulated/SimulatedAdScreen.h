#pragma once

#include <functional>
#include <string>

namespace platform {

class MainThreadQueue;

// The full-screen ad the player sees in a simulated run. While it is up the app has lost its
// focus, as when a real ad covers it; it ends by itself after its time (reward earned), by
// Close (reward earned) or by Skip (no reward), and then the focus comes back.
class SimulatedAdScreen {
  public:
    using Ended = std::function<void(bool rewardEarned)>;
    using FocusSink = std::function<void(bool focused)>;

    explicit SimulatedAdScreen(MainThreadQueue& queue) : queue_(queue) {}

    // Where focus changes go; the app points it at the engine.
    void SetFocusSink(FocusSink sink) { focus_ = std::move(sink); }

    void Present(std::string title, double seconds, Ended onEnded);
    bool showing() const { return showing_; }
    const std::string& title() const { return title_; }
    double remaining() const { return remaining_; }

    // Counts the ad down by real (unscaled) seconds.
    void Advance(double seconds);
    void Close() { End(true); }
    void Skip() { End(false); }

  private:
    void End(bool rewardEarned);
    void PostFocus(bool focused);

    MainThreadQueue& queue_;
    FocusSink focus_;
    bool showing_ = false;
    std::string title_;
    double remaining_ = 0.0;
    Ended onEnded_;
};

}  // namespace platform
