// The game manager's hooks for the weights in hand, the upgrade badge and the boost offers.

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/SavedStateStore.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

// Puts the equipped weight's model in the right hand.
void GameManager::GenerateWeights(bool changeWeight) {
    if (!changeWeight) return;
    platform::Transform* hand = _playerControllerScript->weightR;
    const std::string equipped =
        services().store->GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    for (std::size_t i = 0; i < hand->gameObject().childCount(); ++i)
        engine().Destroy(hand->gameObject().child(i));
    for (const WeightData& weight : weightData->weight) {
        if (weight.name == equipped) {
            engine().Instantiate(weight.weightPrefab, hand->gameObject(), weight.name);
            return;
        }
    }
}

// No upgrade badge is shown.
void GameManager::GetUpgradeAvailable() {}

// No boost offer is shown.
platform::Routine GameManager::ShowBoostPopup() {
    co_return;
}
