/*
 * Animates a two-state switch and saves its state. Awake records the on look and subscribes to the
 * Toggle, whose events then run OnSwitch to start the tweens, store the value and play or stop the
 * camera's music. OnDestroy removes the listener, because its callback captures this component.
 */
#include "scaffolding/SwitchToggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/Toggle.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "shell/GameManager.h"

namespace {
constexpr float kHandleSeconds = 0.4f;
constexpr float kBackgroundSeconds = 0.6f;
}  // namespace

void SwitchToggle::Awake() {
    _gameManager = engine().Find("Game Manager")->GetComponent<GameManager>();
    _toggle = gameObject().GetComponent<platform::Toggle>();
    // Position and colours must be read before OnSwitch first runs: its tweens change these same
    // values, so a later reading could record a half-moved look as the on look.
    _handlePosition = uiHandleRectTransform->rect()->anchoredPosition();
    _backgroundImage =
        uiHandleRectTransform->gameObject().parent()->GetComponent<platform::Image>();
    _handleImage = uiHandleRectTransform->gameObject().GetComponent<platform::Image>();
    _backgroundDefaultColor = _backgroundImage->color;
    _handleDefaultColor = _handleImage->color;
    listener_ = _toggle->AddListener([this](bool on) { OnSwitch(on); });
    // A switch authored off still shows and saves its on state; the control itself stays off.
    if (!_toggle->isOn()) OnSwitch(true);
}

void SwitchToggle::OnDestroy() {
    _toggle->RemoveListener(listener_);
}

void SwitchToggle::OnSwitch(bool on) {
    platform::Tweener& tweener = engine().tweener();
    // Off negates both coordinates, so a handle authored at (20, 3) slides to (-20, -3).
    tweener
        .AnchorPosition(*uiHandleRectTransform, on ? _handlePosition : _handlePosition * -1.0f,
                        kHandleSeconds)
        .SetEase(platform::Ease::InOutBack);
    platform::ColorTo(tweener, *_backgroundImage,
                      on ? _backgroundDefaultColor : backgroundUnActiveColor, kBackgroundSeconds);
    platform::ColorTo(tweener, *_handleImage, on ? _handleDefaultColor : handleUnActiveColor,
                      kHandleSeconds);
    // Stored before GetSettingMusic is asked below, so a change to the music setting is already
    // written by then.
    services().store->SetInt(settingKey, on ? 1 : 0);

    // Whichever setting changed, the music follows its own.
    auto* music = _gameManager->cam->gameObject().GetComponent<platform::AudioSource>();
    if (!music) return;
    if (_gameManager->GetSettingMusic()) {
        music->Play();
    } else {
        music->Stop();
    }
}
