/*
 * Carries one ad from Present through its countdown to End, the common exit of Advance, Close and
 * Skip. Present replaces a running ad and drops its callback, so callers must check showing()
 * first.
 */
#include "platform/simulated/SimulatedAdScreen.h"

#include <utility>

#include "platform/services/MainThreadQueue.h"

namespace platform {

void SimulatedAdScreen::PostFocus(bool focused) {
    // Focus changes reach the game between its steps, as the platform delivers them.
    queue_.Post([this, focused] {
        if (focus_) focus_(focused);
    });
}

void SimulatedAdScreen::Present(std::string title, double seconds, Ended onEnded) {
    showing_ = true;
    title_ = std::move(title);
    remaining_ = seconds;
    onEnded_ = std::move(onEnded);
    PostFocus(false);
}

void SimulatedAdScreen::Advance(double seconds) {
    if (!showing_) return;
    remaining_ -= seconds;
    // The count runs on below zero: a 5 second ad closes by itself after 6.5.
    if (remaining_ <= -kEndCardSeconds) End(true);
}

void SimulatedAdScreen::Close() {
    if (countdownOver()) End(true);
}

void SimulatedAdScreen::Skip() {
    if (showing_ && !countdownOver()) End(false);
}

void SimulatedAdScreen::End(bool rewardEarned) {
    if (!showing_) return;
    showing_ = false;
    remaining_ = 0.0;
    // Emptied before the call, so a callback runs at most once.
    if (auto ended = std::exchange(onEnded_, {})) ended(rewardEarned);
    PostFocus(true);
}

}  // namespace platform
