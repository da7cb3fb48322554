#pragma once

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

// Holds the loading scene for three seconds of game clock, then hands over to "Gameplay".
class Loading : public platform::Component {
  public:
    void Start() override;

  private:
    platform::Routine LoadGameplay();
};
