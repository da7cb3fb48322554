#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

constexpr int kChannels = 16;
// Plenty for short effects and a music loop, and cheap on a phone.
constexpr int kSampleRate = 22050;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip from the cache, loaded on its first use. A failed load is cached too, so it is not
// retried (and logged) on every tap.
template <class Clip, class Load>
Clip* LoadOnce(std::map<std::string, Clip*, std::less<>>& cache, std::string_view clip, Load load,
               Log& log) {
    if (auto it = cache.find(clip); it != cache.end()) return it->second;
    Clip* loaded = load(AssetPath(clip).c_str());
    if (!loaded) log.Error("audio: cannot load " + std::string(clip) + ": " + Mix_GetError());
    cache.emplace(std::string(clip), loaded);
    return loaded;
}

// While it lives, the process's standard error goes nowhere. The sound libraries under SDL (ALSA)
// write a page of their own lines there when a machine has no sound device; the one line the
// game logs says it all.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || sink < 0) {
            if (sink >= 0) close(sink);
            return;
        }
        std::fflush(stderr);
        quiet_ = dup2(sink, STDERR_FILENO) >= 0;
        close(sink);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (quiet_) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
        }
        if (saved_ >= 0) close(saved_);
    }

  private:
    int saved_;
    bool quiet_ = false;
};

// SDL's audio with a device open; false, with SDL's reason in `reason`, when there is none.
bool OpenDevice(std::string& reason) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
    if (std::string reason; !OpenDevice(reason)) {
        log_.Info("audio: no sound device (" + reason + "); playing silent");
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [name, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayOneShot(std::string_view clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = LoadOnce(
        chunks_, clip, [](const char* file) { return Mix_LoadWAV(file); }, log_);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::PlayLoop(std::string_view clip) {
    if (!open_) return;
    if (Mix_Music* music = LoadOnce(music_, clip, Mix_LoadMUS, log_)) Mix_PlayMusic(music, -1);
}

void SdlAudio::Stop() {
    if (open_) Mix_HaltMusic();
}

}  // namespace platform
