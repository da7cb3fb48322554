#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Button;
}  // namespace platform

// The back key (Escape in the window, as a phone's back gesture) presses the close button of the
// panel on top: the last shown of the buttons, which are listed in the order they are drawn.
class BackKeyCloses : public platform::Component {
  public:
    std::vector<platform::Button*> closeButtons;

    void Update() override;
};
