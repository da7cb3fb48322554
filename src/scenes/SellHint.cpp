/*
 * Decides each frame whether the selling hint is due and moves the hand while it is. Start keeps
 * the hand's authored place as the base of the bob and hides it. Update asks Applies, switches the
 * hand only on a change, and offsets it from that base by the game clock, so the bob cannot drift.
 */
#include "scenes/SellHint.h"

#include "lifting/PlayerController.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/time/Turns.h"
#include "shell/GameManager.h"

namespace {

constexpr float kBobPixels = 8.0f;
constexpr double kBobsPerSecond = 1.2;

}  // namespace

void SellHint::Start() {
    handHome_ = hand->transform().rect()->anchoredPosition();
    hand->SetActive(false);
}

bool SellHint::Applies() {
    const WeightDataSO* weights = gameManager->weightData;
    if (!weights) return false;
    platform::SavedStateStore& store = *services().store;
    if (moneyWatch_.Changed(store)) savedMoney_ = store.GetFloat("money", 0.0f);
    if (savedMoney_ != 0.0f) return false;
    if (pricedWith_ != weights || pricedOwned_ != gameManager->unlockedWeightProgress) {
        pricedWith_ = weights;
        pricedOwned_ = gameManager->unlockedWeightProgress;
        nextPrice_.reset();
        // The first unowned weight in catalog order sets the price, even if a later one costs
        // less. With all owned, nextPrice_ stays empty and the hint is off.
        for (const WeightData& weight : weights->weight) {
            if (!ListHas(pricedOwned_, weight.name)) {
                nextPrice_ = weight.unlockMoney;
                break;
            }
        }
    }
    return nextPrice_ && player->currentStrength >= *nextPrice_;
}

void SellHint::Update() {
    const bool applies = Applies();
    if (hand->activeSelf() != applies) hand->SetActive(applies);
    if (!applies) return;
    hand->transform().rect()->SetAnchoredPosition(
        handHome_ +
        platform::Vec2{0.0f, kBobPixels * static_cast<float>(platform::SineAt(
                                              engine().clock().time(), kBobsPerSecond))});
}
