#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/AudioClip.h"

namespace platform {

// Plays clips through the app's audio output. What it played is kept so tests can read it.
class AudioSource : public Component {
  public:
    struct Played {
        std::string file;
        float volume;
    };

    AudioClip clip;
    bool loop = false;

    void PlayOneShot(const AudioClip& oneShot, float volume = 1.0f);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Played>& played() const { return played_; }

  private:
    bool playing_ = false;
    std::vector<Played> played_;
};

}  // namespace platform
