#pragma once

#include <string_view>

namespace platform {

// Where audio sources send their sound: SDL_mixer in the window, a recorder in tests.
// Clips are named by their asset file (e.g. "sounds/lift.wav").
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;
    virtual void PlayLoop(std::string_view clip) = 0;
    virtual void Stop() = 0;
};

}  // namespace platform
