// The player's side of the weight ladder: unlocking a weight with money or for a rewarded ad,
// recording it as owned, and putting a weight in the hands.
#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardCallBack.h"
#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"
#include "progression/Bag.h"
#include "progression/PurchaseBurst.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

namespace {

// The catalog positions whose unlock is reported to analytics.
constexpr int kMilestones[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40};

// The position is the zero-based catalog index, compared by exact match, so 10 is reported while
// 11 to 14 are not.
bool IsMilestone(std::size_t position) {
    for (int milestone : kMilestones) {
        if (static_cast<std::size_t>(milestone) == position) return true;
    }
    return false;
}

// Walking by rising index relies on Destroy leaving the child list as it is for now; if children
// dropped out at once, every second one would be skipped.
void ClearHand(platform::Engine& engine, platform::Transform& hand) {
    platform::GameObject& anchor = hand.gameObject();
    for (std::size_t i = 0; i < anchor.childCount(); ++i) engine.Destroy(anchor.child(i));
}

}  // namespace

// A balance equal to the price is enough: 500 against a price of 500 leaves 0. The new balance
// reaches the field, the label and the store before UpdateOwnedWeight records the weight and
// refreshes the rest.
void PlayerController::UnlockWeight(const WeightData& weight) {
    if (money < weight.unlockMoney) return;
    if (gameManager->GetSettingVfx()) _playerAudio->PlayOneShot(upgradeUnlockSound, 1.0f);
    money -= weight.unlockMoney;
    moneyText->text = gameManager->FormatNumber(money);
    services().store->SetFloat("money", money);
    UpdateOwnedWeight(weight);
}

// The ad's callback receives only a success flag, so the weight is kept in _unlockWeight until
// then. Without an ads manager no weight is granted.
void PlayerController::UnlockFreeWeight(const WeightData& weight) {
    _unlockWeight = weight;
    FirebaseController::LogEvent(Consts::FireBaseEvent::OpenVideoRewardGetNewWeight);
    if (AdsManager* ads = AdsManager::Ins()) {
        ads->ShowReward(Consts::AdsPlacement::UnlockWeight,
                        RewardCallBack(*this, &PlayerController::UnlockWeightCallBack));
    }
}

void PlayerController::UnlockWeightCallBack(bool success) {
    if (success) UpdateOwnedWeight(_unlockWeight);
}

// Both ways of unlocking end here. The ownership list is extended and saved before the weight is
// equipped, because ChangeWeight has the weights generated again and they must already count this
// one as owned.
void PlayerController::UpdateOwnedWeight(const WeightData& weightData) {
    gameManager->unlockedWeightProgress =
        AppendToList(gameManager->unlockedWeightProgress, weightData.name);
    services().store->SetString(Consts::PlayerPrefsKey::UnlockedWeightProgress,
                                gameManager->unlockedWeightProgress);
    // With no selected item, ChangeWeight leaves the bag's marks alone.
    ChangeWeight(weightData, true, nullptr);
    gameManager->GetUpgradeAvailable();
    // Looked up only after ChangeWeight, which regenerates the weights, so the burst uses the cell
    // current after that.
    if (const platform::GameObject* cell = gameManager->CurrentWeightCell()) {
        PurchaseBurst::Celebrate(*cell, weightData.iconColor);
    }

    const auto& catalog = gameManager->weightData->weight;
    // Counting from 1 keeps the first catalog weight out of the reports.
    for (std::size_t p = 1; p < catalog.size(); ++p) {
        if (catalog[p].name == weightData.name && IsMilestone(p)) {
            FirebaseController::LogEvent(std::string(Consts::FireBaseEvent::UnlockWeightLv) +
                                         std::to_string(p));
        }
    }
}

// With generate false the work ends after the hands and the saved state; neither the bag nor the
// generated weights are touched.
void PlayerController::ChangeWeight(const WeightData& weight, bool generate,
                                    platform::GameObject* selectedItem) {
    platform::SavedStateStore& store = *services().store;
    store.SetFloat("strengthToLift", weight.strengthToLift);
    ClearHand(engine(), *weightR);
    // Read before the new name is stored below, since FocusItem needs the old name.
    const std::string previous = store.GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    engine().Instantiate(weight.weightPrefab, weightR->gameObject(), weight.name);
    if (twoHand) {
        ClearHand(engine(), *weightL);
        engine().Instantiate(weight.weightLPrefab, weightL->gameObject(), weight.name);
    }
    store.SetString(Consts::PlayerPrefsKey::CurrentWeight, weight.name);
    if (!generate) return;
    // An equip from the bag moves the bag's marks from the old weight to the new one.
    Bag* bag = Bag::SharedInstance();
    // The marks move only for a cell picked while the bag's weight page is showing.
    if (bag && selectedItem && gameManager->weightScreen &&
        gameManager->weightScreen->activeInHierarchy()) {
        bag->FocusItem(gameManager, selectedItem, previous);
    }
    gameManager->GenerateWeights(false);
}
