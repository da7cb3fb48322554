/*
 * Derives both times from the fixed start and the running sum of steps, so rounding to clock units
 * does not build up from call to call.
 */
#include "platform/services/SteppedClock.h"

#include <cmath>

namespace platform {

SteppedClock::SteppedClock(FakeClock& clock, Local local)
    : clock_(clock), local_(local), startLocal_(clock.LocalNow()), startUtc_(clock.UtcNow()) {}

void SteppedClock::Advance(double seconds) {
    elapsed_ += seconds;
    const auto utc = startUtc_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                     std::chrono::duration<double>(elapsed_));
    // A start at .7 s with 0.5 s elapsed gives 1.2: one whole second to add, and .2 left as the
    // fraction.
    const double since =
        local_ == Local::Fraction ? startLocal_.nanosecond * 1e-9 + elapsed_ : elapsed_;
    const auto second = static_cast<std::int64_t>(std::floor(since));
    // localSecond_ starts at the int64 minimum, so the first call fills localWhole_ before it is
    // read.
    if (second != localSecond_) {
        localSecond_ = second;
        LocalDateTime start = startLocal_;
        if (local_ == Local::Fraction) start.nanosecond = 0;
        localWhole_ = AddSeconds(start, second);
    }
    LocalDateTime local = localWhole_;
    if (local_ == Local::Fraction) {
        local.nanosecond = static_cast<int>((since - std::floor(since)) * 1e9);
    }
    clock_.Set(local, utc);
}

}  // namespace platform
