/*
 * Turns script commands and a steady tap rate into driver calls, one frame at a time. Each step
 * first releases the press of the frame before, then runs the commands that are due, then tries an
 * automatic tap, and only then lets the driver run the frame. Time is the count of frames run, so
 * it does not depend on real time.
 */
#include "app/HeadlessRun.h"

#include <cmath>
#include <utility>

#include "platform/headless/HeadlessDriver.h"
#include "scaffolding/DialogGUI.h"
#include "scenes/GameplayScene.h"

// A rate of zero or less gives interval 0, which turns automatic taps off; otherwise the first
// comes after one interval, at 0.5 s for 2 taps a second.
HeadlessRun::HeadlessRun(platform::HeadlessDriver& driver, double tapsPerSecond, InputScript script)
    : driver_(driver),
      tapInterval_(tapsPerSecond > 0.0 ? 1.0 / tapsPerSecond : 0.0),
      nextTap_(tapInterval_),
      script_(std::move(script)) {}

double HeadlessRun::seconds() const {
    return static_cast<double>(frames_) * driver_.frameSeconds();
}

void HeadlessRun::RunTo(double until) {
    // Counted from the start of the run, not from this call: with frames of 0.02 s, 1.0 means
    // frame 50 in total.
    const long target = std::lround(until / driver_.frameSeconds());
    while (frames_ < target && !quit_) Step();
}

bool HeadlessRun::Press(platform::Vec2 point) {
    if (releaseNextFrame_) return false;
    driver_.Press(point);
    releaseNextFrame_ = point;
    return true;
}

void HeadlessRun::RunDueCommands(double now, bool releasedThisFrame) {
    const auto& commands = script_.commands();
    while (nextCommand_ < commands.size() && commands[nextCommand_].at <= now) {
        const InputScript::Command& command = commands[nextCommand_];
        switch (command.action) {
            case InputScript::Action::Tap:
                // A press needs a frame of its own after the last release; the tap, and every
                // command after it, waits for the next frame.
                if (releasedThisFrame || !Press(command.point)) return;
                break;
            case InputScript::Action::Focus:
                driver_.Focus(command.amount != 0.0f);
                break;
            case InputScript::Action::Pause:
                driver_.Pause(command.amount != 0.0f);
                break;
            case InputScript::Action::Scroll:
                driver_.Scroll(command.amount);
                break;
            case InputScript::Action::Print:
                // Between frames no engine is current: ask this run's engine.
                if (auto* console = driver_.engine().Get<DialogGUI>())
                    console->PrintDialogTMP(command.text);
                break;
            // Stops the run before this step's frame, and later commands are not run.
            case InputScript::Action::Quit:
                driver_.Quit();
                quit_ = true;
                break;
        }
        ++nextCommand_;
        if (quit_) return;
    }
}

void HeadlessRun::Step() {
    // Half a frame of slack so a command at 1.0 s is not lost to rounding.
    const double now = seconds() + driver_.frameSeconds() / 2.0;
    // Cleared before the commands run, so Press alone would accept a new tap here; the flag passed
    // on makes it wait a frame.
    const std::optional<platform::Vec2> release = std::exchange(releaseNextFrame_, std::nullopt);
    if (release) driver_.Release(*release);

    RunDueCommands(now, release.has_value());
    if (quit_) return;
    if (tapInterval_ > 0.0 && now >= nextTap_ && !release && Press(kCharacterTapPoint)) {
        // Advances from the planned time, not from now, so a tap delayed by a scripted one does
        // not slow the rate.
        nextTap_ += tapInterval_;
    }
    driver_.RunFrames(1);
    ++frames_;
}
