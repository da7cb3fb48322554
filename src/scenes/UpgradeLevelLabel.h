#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

// An upgrade row's current level, "Lv 3", read from the stat's saved level (level 1 when none is
// saved yet), so it follows every purchase, with money or for an ad.
class UpgradeLevelLabel : public platform::Component {
  public:
    std::string_view levelKey;       // scene: the stat's saved level key
    platform::Text* text = nullptr;  // scene

    void Update() override;

  private:
    int shown_ = 0;
};
