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

// The offer shown after `boost` in the rotation.
int NextBoost(int boost) {
    if (boost == Consts::BoostKey::X5AutoClick) return Consts::BoostKey::X1AutoClick;
    if (boost == Consts::BoostKey::TwoHand) return Consts::BoostKey::X5AutoClick;
    return Consts::BoostKey::TwoHand;
}

}  // namespace

platform::Routine GameManager::ShowBoostPopup() {
    platform::GameObject* popup = x1AutoClickPopup;
    platform::Slider* slider = x1AutoClickSlider;
    if (_currentBoost == Consts::BoostKey::X5AutoClick) {
        popup = x5AutoClickPopup;
        slider = x5AutoClickSlider;
    } else if (_currentBoost == Consts::BoostKey::TwoHand) {
        popup = doubleHandPopup;
        slider = doubleHandPopupSlider;
    }

    co_await platform::WaitForSeconds(kOfferPauseSeconds);
    popup->SetActive(true);
    slider->SetValue(1.0f);
    // Taking the offer hides the popup but does not cut the pass short. The callback holds no
    // more than two pointers, so it is kept without a heap allocation.
    platform::SliderValue(engine().tweener(), *slider, 0.0f, kOfferShownSeconds)
        .OnComplete([this, popup] {
            popup->SetActive(false);
            _currentBoost = NextBoost(_currentBoost);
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
