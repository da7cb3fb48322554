#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Assets.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

constexpr int kChannels = 16;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Info(std::string("audio: no sound (") + SDL_GetError() + "); playing silent");
        return;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.Info(std::string("audio: no sound device (") + Mix_GetError() + "); playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

Mix_Chunk* SdlAudio::Chunk(std::string_view clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(AssetPath(clip).c_str());
    if (!chunk) log_.Error("audio: cannot load " + std::string(clip) + ": " + Mix_GetError());
    chunks_.emplace(std::string(clip), chunk);  // a failed load is not retried every tap
    return chunk;
}

Mix_Music* SdlAudio::Music(std::string_view clip) {
    if (auto it = music_.find(clip); it != music_.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(AssetPath(clip).c_str());
    if (!music) log_.Error("audio: cannot load " + std::string(clip) + ": " + Mix_GetError());
    music_.emplace(std::string(clip), music);
    return music;
}

void SdlAudio::PlayOneShot(std::string_view clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::PlayLoop(std::string_view clip) {
    if (!open_) return;
    if (Mix_Music* music = Music(clip)) Mix_PlayMusic(music, -1);
}

void SdlAudio::Stop() {
    if (open_) Mix_HaltMusic();
}

}  // namespace platform
