#pragma once

#include "platform/core/Component.h"

namespace platform {

// A bar showing a value between minValue and maxValue; the game only drives it.
class Slider : public Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return value_; }
    void SetValue(float v) { value_ = v < minValue ? minValue : (v > maxValue ? maxValue : v); }
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

  private:
    float value_ = 0.0f;
};

}  // namespace platform
