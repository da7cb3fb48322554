#include <gtest/gtest.h>

#include <chrono>

#include "platform/services/FakeClock.h"
#include "platform/services/SteppedClock.h"

namespace {

using platform::FakeClock;
using platform::LocalDateTime;
using platform::SteppedClock;

// Starts half a second into 23:59:59 on the last day of a year.
const LocalDateTime kStart{2026, 12, 31, 23, 59, 59, 500'000'000};

TEST(SteppedClockTest, FramesMoveBothClocksFromTheStart) {
    struct Case {
        SteppedClock::Local local;
        LocalDateTime after;  // after 0.25 s, then 0.5 s more
    };
    const Case cases[] = {
        // The fraction carries into the next second, and the next year.
        {SteppedClock::Local::Fraction, {2027, 1, 1, 0, 0, 0, 250'000'000}},
        // Whole seconds stepped from the start: 0.75 s is not one yet.
        {SteppedClock::Local::WholeSeconds, kStart},
    };
    for (const Case& c : cases) {
        FakeClock clock(kStart);
        const auto utcStart = clock.UtcNow();
        SteppedClock stepper(clock, c.local);
        stepper.Advance(0.25);
        stepper.Advance(0.5);
        EXPECT_EQ(clock.LocalNow(), c.after);
        EXPECT_EQ(clock.UtcNow() - utcStart, std::chrono::milliseconds(750));
    }
}

TEST(SteppedClockTest, WholeSecondsStepTheCalendarFromTheStart) {
    FakeClock clock(kStart);
    SteppedClock stepper(clock, SteppedClock::Local::WholeSeconds);
    stepper.Advance(3600.4);
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2027, 1, 1, 0, 59, 59, 500'000'000}));
}

}  // namespace
