// The hat the player wears: wearing an owned hat, taking a locked one for a rewarded ad, and
// putting the model on the head. The first catalog hat, worn on a fresh install, has no model.
#include <algorithm>
#include <string>
#include <vector>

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
#include "progression/Bag.h"
#include "progression/PurchaseBurst.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

namespace {

// The bag while its hat page shows, else none.
Bag* HatPage(const GameManager* gameManager) {
    Bag* bag = Bag::SharedInstance();
    const bool shows = gameManager && bag && gameManager->fashionScreen &&
                       gameManager->fashionScreen->activeInHierarchy();
    return shows ? bag : nullptr;
}

}  // namespace

void PlayerController::ChangeFashion(const FashionData& fashion,
                                     platform::GameObject* selectedItem) {
    platform::SavedStateStore& store = *services().store;
    std::vector<std::string> owned =
        SplitList(store.GetString(Consts::PlayerPrefsKey::UnlockedFashionProgress, ""));
    if (std::find(owned.begin(), owned.end(), fashion.name) != owned.end()) {
        EquipFashion(owned, fashion, selectedItem);
        return;
    }
    // A locked hat is owned and worn at once; the ad's result takes nothing back.
    _fashionData = fashion;
    _selectedItem = selectedItem ? selectedItem->ref() : platform::ObjectRef();
    owned.push_back(fashion.name);
    store.SetString(Consts::PlayerPrefsKey::UnlockedFashionProgress, JoinList(owned));
    _unlockedFashionArr = std::move(owned);
    EquipFashion(_unlockedFashionArr, _fashionData, selectedItem);
    // The hat is bought: a burst over the bag's button, which now says so.
    if (Bag* bag = selectedItem ? HatPage(gameManager) : nullptr) {
        PurchaseBurst::Celebrate(bag->selectedFashionBox->child(3), fashion.iconColor);
    }
    FirebaseController::LogEvent(Consts::FireBaseEvent::OpenVideoRewardGetNewHat);
    if (AdsManager* ads = AdsManager::Ins()) {
        ads->ShowReward(Consts::AdsPlacement::UnlockHat,
                        RewardCallBack(*this, &PlayerController::UnlockFashionCallBack));
    }
}

void PlayerController::UnlockFashionCallBack(bool success) {
    if (success) EquipFashion(_unlockedFashionArr, _fashionData, engine().Resolve(_selectedItem));
}

void PlayerController::EquipFashion(const std::vector<std::string>& unlockedFashionArr,
                                    const FashionData& fashion,
                                    platform::GameObject* selectedItem) {
    // Only the first model goes; one already on its way out this frame does not count.
    platform::GameObject& head = hat->gameObject();
    for (std::size_t i = 0; i < head.childCount(); ++i) {
        if (!head.child(i).destroyPending()) {
            engine().Destroy(head.child(i));
            break;
        }
    }

    platform::SavedStateStore& store = *services().store;
    const std::string previous = store.GetString(Consts::PlayerPrefsKey::CurrentFashion, "");
    store.SetString(Consts::PlayerPrefsKey::CurrentFashion, fashion.name);
    Bag* bag = selectedItem ? HatPage(gameManager) : nullptr;
    if (bag) bag->FocusFashion(gameManager, selectedItem, previous);

    // The model goes on unless the hat is found in the first owned entry, the hat every player
    // starts with; names are matched by containment.
    const auto found = std::find_if(
        unlockedFashionArr.begin(), unlockedFashionArr.end(),
        [&](const std::string& entry) { return entry.find(fashion.name) != std::string::npos; });
    if (found == unlockedFashionArr.end() || found != unlockedFashionArr.begin()) {
        engine().Instantiate(fashion.fashionPrefab, head, fashion.name);
    }
}
