// The generic show and hide handlers of the full-screen panels.
#include "lifting/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/world/AudioSource.h"
#include "shell/GameManager.h"

// The setting silences only the click; the screen is shown either way.
void GameManager::OpenScreen(platform::GameObject* screenObj) {
    if (GetSettingVfx()) _playerAudio->PlayOneShot(_playerControllerScript->clickSound, 1.0f);
    screenObj->SetActive(true);
}

// The panel is only deactivated, not destroyed, so the same object can be passed to OpenScreen
// again.
void GameManager::ExitScreen(platform::GameObject* screenObj) {
    if (GetSettingVfx()) _playerAudio->PlayOneShot(_playerControllerScript->clickSound, 1.0f);
    screenObj->SetActive(false);
}
