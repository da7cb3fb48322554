/*
 * Holds a local and a universal time as two plain values that move only when told to; given the
 * local time alone, it derives the other through AsUtc.
 */
#include "platform/services/FakeClock.h"

namespace platform {

FakeClock::FakeClock(LocalDateTime local) : FakeClock(local, AsUtc(local)) {}

FakeClock::FakeClock(LocalDateTime local, std::chrono::system_clock::time_point utc)
    : local_(local), utc_(utc) {}

void FakeClock::Set(LocalDateTime local, std::chrono::system_clock::time_point utc) {
    local_ = local;
    utc_ = utc;
}

void FakeClock::Advance(std::int64_t seconds) {
    local_ = AddSeconds(local_, seconds);
    utc_ += std::chrono::seconds(seconds);
}

std::chrono::system_clock::time_point FakeClock::AsUtc(const LocalDateTime& time) {
    // This relies on the default LocalDateTime being the system clock's epoch, 1970-01-01
    // 00:00:00.
    const auto seconds = static_cast<std::int64_t>(SecondsBetween(LocalDateTime{}, time));
    return std::chrono::system_clock::time_point{} + std::chrono::seconds(seconds);
}

}  // namespace platform
