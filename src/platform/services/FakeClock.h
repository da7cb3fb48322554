#pragma once

#include <chrono>
#include <cstdint>

#include "platform/services/WallClock.h"

namespace platform {

// A settable wall clock for tests and headless runs. Local and universal time are kept apart
// (tests may set a zone offset by choosing both); Advance moves both by the same amount.
class FakeClock final : public WallClock {
  public:
    // Starts at `local`, with universal time equal to the same civil time read as UTC.
    explicit FakeClock(LocalDateTime local = {2026, 1, 1, 12, 0, 0});
    FakeClock(LocalDateTime local, std::chrono::system_clock::time_point utc);

    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const override { return utc_; }
    [[nodiscard]] LocalDateTime LocalNow() const override { return local_; }

    void Set(LocalDateTime local, std::chrono::system_clock::time_point utc);
    void SetLocal(LocalDateTime local) { local_ = local; }

    // Moves both clocks by whole seconds (negative goes back).
    void Advance(std::int64_t seconds);
    void Advance(std::chrono::seconds seconds) { Advance(seconds.count()); }

    // The instant whose UTC civil time is `time`.
    static std::chrono::system_clock::time_point AsUtc(const LocalDateTime& time);

  private:
    LocalDateTime local_;
    std::chrono::system_clock::time_point utc_;
};

}  // namespace platform
