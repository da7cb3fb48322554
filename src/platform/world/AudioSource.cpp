/*
 * Passes clips to the app's audio output when there is one; an empty clip is ignored, and Stop
 * reaches the output only after a Play has started something.
 */
#include "platform/world/AudioSource.h"

#include "platform/services/AudioOutput.h"
#include "platform/services/Services.h"

namespace platform {

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volume) {
    if (!oneShot) return;
    if (AudioOutput* out = services().audio) out->PlayOneShot(oneShot.file, volume);
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    if (AudioOutput* out = services().audio) out->PlayLoop(clip.file);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (AudioOutput* out = services().audio) out->Stop();
}

}  // namespace platform
