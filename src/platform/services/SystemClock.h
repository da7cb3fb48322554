#pragma once

#include "platform/services/WallClock.h"

namespace platform {

// The real wall clock: std::chrono::system_clock for universal time, localtime_r (the process's
// TZ / /etc/localtime) for local civil time. Whole seconds in LocalNow; UtcNow keeps the clock's
// full resolution.
class SystemClock final : public WallClock {
  public:
    SystemClock();

    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const override;
    [[nodiscard]] LocalDateTime LocalNow() const override;

    // Local civil time of a given instant (whole seconds, truncated towards the past).
    static LocalDateTime ToLocal(std::chrono::system_clock::time_point time);
};

}  // namespace platform
