#pragma once

namespace platform {

// Device vibration: one short default buzz.
class Vibration {
  public:
    virtual ~Vibration() = default;
    virtual void Vibrate() = 0;
};

}  // namespace platform
