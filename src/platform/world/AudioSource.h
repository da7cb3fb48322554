#pragma once

#include "platform/core/Component.h"
#include "platform/world/AudioClip.h"

namespace platform {

// Plays clips through the app's audio output; a recording output is how tests hear them.
class AudioSource : public Component {
  public:
    AudioClip clip;
    bool loop = false;

    void PlayOneShot(const AudioClip& oneShot, float volume = 1.0f);
    void Play();
    void Stop();

  private:
    bool playing_ = false;
};

}  // namespace platform
