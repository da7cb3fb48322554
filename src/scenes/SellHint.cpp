#include "scenes/SellHint.h"

#include <cmath>
#include <numbers>

#include "lifting/PlayerController.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "shell/GameManager.h"

namespace {

constexpr float kBobPixels = 8.0f;
constexpr double kBobsPerSecond = 1.2;

}  // namespace

void SellHint::Start() {
    handHome_ = hand->transform().rect()->anchoredPosition;
    hand->SetActive(false);
}

bool SellHint::Applies() const {
    if (!gameManager->weightData || services().store->GetFloat("money", 0.0f) != 0.0f) {
        return false;
    }
    for (const WeightData& weight : gameManager->weightData->weight) {
        if (!ListHas(gameManager->unlockedWeightProgress, weight.name)) {
            return player->currentStrength >= weight.unlockMoney;
        }
    }
    return false;  // every weight is owned
}

void SellHint::Update() {
    const bool applies = Applies();
    if (hand->activeSelf() != applies) hand->SetActive(applies);
    if (!applies) return;
    const double phase = engine().clock().time() * kBobsPerSecond * 2.0 * std::numbers::pi;
    hand->transform().rect()->anchoredPosition =
        handHome_ + platform::Vec2{0.0f, kBobPixels * static_cast<float>(std::sin(phase))};
}
