#pragma once

#include "platform/services/Vibration.h"

// Vibration in a run with no device: each buzz is counted.
class VibrationTally final : public platform::Vibration {
  public:
    void Vibrate() override { ++count_; }
    int count() const { return count_; }

  private:
    int count_ = 0;
};
