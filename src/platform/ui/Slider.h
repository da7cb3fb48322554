#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace platform {

// A bar showing a value between minValue and maxValue; the game only drives it. Its fill image,
// when it has one, shows the value as the filled share of its width.
class Slider : public Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Image* fill = nullptr;

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float v) {
        value_ = v < minValue ? minValue : (v > maxValue ? maxValue : v);
        if (fill) fill->fillAmount = normalizedValue();
    }
    [[nodiscard]] float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

  private:
    float value_ = 0.0f;
};

}  // namespace platform
