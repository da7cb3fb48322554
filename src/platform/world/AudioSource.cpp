#include "platform/world/AudioSource.h"

#include "platform/services/AudioOutput.h"
#include "platform/services/Services.h"

namespace platform {

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volume) {
    if (!oneShot) return;
    played_.push_back({oneShot.file, volume});
    if (AudioOutput* out = services().audio) out->PlayOneShot(oneShot.file, volume);
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    played_.push_back({clip.file, 1.0f});
    if (AudioOutput* out = services().audio) out->PlayLoop(clip.file);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (AudioOutput* out = services().audio) out->Stop();
}

}  // namespace platform
