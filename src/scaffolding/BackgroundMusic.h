#pragma once

#include "platform/core/Component.h"

// Starts the music of the audio source on its object at the first frame, when the music
// setting is on; from then on the settings switches play and stop it.
class BackgroundMusic : public platform::Component {
  public:
    void Start() override;
};
