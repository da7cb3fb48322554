#pragma once

#include "platform/core/Component.h"

// Hops its object up and down forever: a routine that tweens the height and waits between hops.
class DemoBouncer : public platform::Component {
  public:
    float height = 0.5f;
    float hopSeconds = 0.35f;
    float restSeconds = 0.3f;

    void Start() override { StartCoroutine(Hop()); }

  private:
    platform::Routine Hop();
};
