#pragma once

#include "platform/services/Vibration.h"

// Counts the buzzes the game asks for.
class RecordingVibration final : public platform::Vibration {
  public:
    void Vibrate() override { ++count; }
    int count = 0;
};
