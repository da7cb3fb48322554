#pragma once

#include <functional>
#include <string>

namespace platform {

class MainThreadQueue;

// The full-screen ad the player sees in a simulated run. While it is up the app has lost its
// focus, as when a real ad covers it. Until its countdown ends only Skip ends it, with no reward
// earned; once the countdown is over the reward is earned and the ad closes by itself a moment
// later, or at once with Close. Then the focus comes back.
class SimulatedAdScreen {
  public:
    using Ended = std::function<void(bool rewardEarned)>;
    // How long a watched ad stays up with its Close button before it closes by itself.
    static constexpr double kEndCardSeconds = 1.5;
    using FocusSink = std::function<void(bool focused)>;

    explicit SimulatedAdScreen(MainThreadQueue& queue) : queue_(queue) {}

    // Where focus changes go; the app points it at the engine.
    void SetFocusSink(FocusSink sink) { focus_ = std::move(sink); }

    void Present(std::string title, double seconds, Ended onEnded);
    [[nodiscard]] bool showing() const { return showing_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    // Seconds of the countdown still to run; 0 once it is over.
    [[nodiscard]] double remaining() const { return remaining_ > 0.0 ? remaining_ : 0.0; }
    // The ad was watched to its end: Close is offered instead of Skip.
    [[nodiscard]] bool countdownOver() const { return showing_ && remaining_ <= 0.0; }

    // Counts the ad down by real (unscaled) seconds.
    void Advance(double seconds);
    // Only once the countdown is over; the reward is earned.
    void Close();
    // Only while the countdown runs; the ad is closed with no reward.
    void Skip();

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
