#pragma once

#include "platform/core/Component.h"

namespace platform {
class Text;
}

class PlayerController;

// The SELL button's second line: the money a plain sale would bring now, one coin for each unit
// of unsold strength, written as every amount is.
class SaleValue : public platform::Component {
  public:
    PlayerController* player = nullptr;  // scene
    platform::Text* amount = nullptr;    // scene

    void Update() override;

  private:
    float shown_ = -1.0f;
};
