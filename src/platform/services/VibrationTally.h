#pragma once

#include "platform/services/Vibration.h"

namespace platform {

// Vibration with no device (a run without a window, the tests): each buzz is counted.
class VibrationTally final : public Vibration {
  public:
    void Vibrate() override { ++count_; }
    [[nodiscard]] int count() const { return count_; }
    void Clear() { count_ = 0; }

  private:
    int count_ = 0;
};

}  // namespace platform
