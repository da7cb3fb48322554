#pragma once

#include "platform/core/Component.h"

namespace Korvalo::Game {

// Asks for the microphone at start-up when the app does not hold it; nothing waits for the
// answer, so a refusal is simply asked again at the next start.
class AndroidPermissionManager : public platform::Component {
  public:
    void Start() override;
};

}  // namespace Korvalo::Game
