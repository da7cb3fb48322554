// The boost offers of the game manager: one popup at a time in a fixed rotation, each hidden for
// 30 seconds and then shown for 30 with its slider draining, and the rewarded ad behind each.
#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/Slider.h"
#include "shell/BoostAd.h"
#include "shell/GameManager.h"

namespace {

constexpr float kOfferPauseSeconds = 30.0f;
constexpr float kOfferShownSeconds = 30.0f;
constexpr float kOfferBoostSeconds = 30.0f;

}  // namespace

platform::Routine GameManager::ShowBoostPopup() {
    platform::GameObject* popup = x1AutoClickPopup;
    platform::Slider* slider = x1AutoClickSlider;
    int next = Consts::BoostKey::TwoHand;
    if (_currentBoost == Consts::BoostKey::X5AutoClick) {
        popup = x5AutoClickPopup;
        slider = x5AutoClickSlider;
        next = Consts::BoostKey::X1AutoClick;
    } else if (_currentBoost == Consts::BoostKey::TwoHand) {
        popup = doubleHandPopup;
        slider = doubleHandPopupSlider;
        next = Consts::BoostKey::X5AutoClick;
    }

    co_await platform::WaitForSeconds(kOfferPauseSeconds);
    popup->SetActive(true);
    slider->SetValue(1.0f);
    // Taking the offer hides the popup but does not cut the pass short.
    platform::SliderValue(engine().tweener(), *slider, 0.0f, kOfferShownSeconds)
        .OnComplete([this, popup, next] {
            popup->SetActive(false);
            _currentBoost = next;
            StartCoroutine(ShowBoostPopup());
        });
}

void GameManager::ClickBoost(int type) {
    if (type == Consts::BoostKey::X5AutoClick) {
        _boostObj = x5AutoClickPopup;
    } else if (type == Consts::BoostKey::TwoHand) {
        _boostObj = doubleHandPopup;
    } else {
        _boostObj = x1AutoClickPopup;
    }
    _boostType = type;
    BoostAd::Request(type, *this, &GameManager::ClickBoostCallBack);
}

// A late reward grants the offer taken last, whichever request it answers.
void GameManager::ClickBoostCallBack(bool success) {
    if (success) _playerControllerScript->Boost(_boostType, _boostObj, kOfferBoostSeconds);
}
