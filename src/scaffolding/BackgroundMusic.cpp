/*
 * Plays the audio source on its own object at start if the saved music setting is on and a source
 * exists.
 */
#include "scaffolding/BackgroundMusic.h"

#include "model/Consts.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/world/AudioSource.h"

void BackgroundMusic::Start() {
    if (!ReadSetting(*services().store, Consts::PlayerPrefsKey::SettingMusic)) return;
    if (auto* music = gameObject().GetComponent<platform::AudioSource>()) music->Play();
}
