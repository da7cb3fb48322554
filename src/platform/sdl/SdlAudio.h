#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/services/AudioOutput.h"

namespace platform {

class Log;

// Sound through SDL_mixer. Clips are WAV files under the assets folder, loaded on first use and
// kept. With no audio device the game runs silent: that is logged once, as is each clip that
// cannot be loaded. Starts SDL's audio for its own life.
class SdlAudio final : public AudioOutput {
  public:
    explicit SdlAudio(Log& log);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void PlayOneShot(std::string_view clip, float volume) override;
    void PlayLoop(std::string_view clip) override;
    void Stop() override;

    [[nodiscard]] bool open() const { return open_; }

  private:
    Log& log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, Mix_Music*, std::less<>> music_;
};

}  // namespace platform
