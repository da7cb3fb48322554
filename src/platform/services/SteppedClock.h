#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/services/FakeClock.h"

namespace platform {

// Moves a fake wall clock on by the seconds stepped since the stepper was made, as frames with
// no real clock behind them do (the headless runs, the simulator, the tests). Universal time
// keeps its fraction of a second; local time keeps it too, as a real clock's does, or reads in
// whole seconds, which the tests' worlds count in.
class SteppedClock {
  public:
    enum class Local { Fraction, WholeSeconds };

    explicit SteppedClock(FakeClock& clock, Local local = Local::Fraction);

    void Advance(double seconds);

  private:
    FakeClock& clock_;
    Local local_;
    LocalDateTime startLocal_;
    std::chrono::system_clock::time_point startUtc_;
    double elapsed_ = 0.0;
    // The whole second the local time is in, counted from the start, and its calendar time: the
    // calendar step runs once a second, not every frame.
    std::int64_t localSecond_ = std::numeric_limits<std::int64_t>::min();
    LocalDateTime localWhole_;
};

}  // namespace platform
