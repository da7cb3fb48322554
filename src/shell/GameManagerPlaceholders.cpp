// The game manager's and player's hooks for the shop, the upgrade badge, the boost offers and
// hats. Their callers are in place; each body is filled when its feature lands.

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/SavedStateStore.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

// Until the weight ladder arrives this only puts the equipped weight's model in the right hand;
// the ladder's cells are the scene's own for now.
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

// The upgrade badge arrives with the upgrade screen.
void GameManager::GetUpgradeAvailable() {}

// The boost offers arrive with the timed boosts.
platform::Routine GameManager::ShowBoostPopup() {
    co_return;
}

// Hats arrive with the bag screen; the first catalog hat, worn on a fresh install, shows no model.
void PlayerController::ChangeFashion(const FashionData& /*fashion*/,
                                     platform::GameObject* /*selectedItem*/) {}
