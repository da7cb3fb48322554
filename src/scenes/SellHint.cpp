#include "scenes/SellHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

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
    const std::vector<std::string> owned = SplitList(gameManager->unlockedWeightProgress);
    for (const WeightData& weight : gameManager->weightData->weight) {
        if (std::find(owned.begin(), owned.end(), weight.name) == owned.end()) {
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
