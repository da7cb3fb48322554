/*
 * Rebuilds the bag's weight grid from the catalog, choosing a cell template by comparing each
 * weight with the saved current weight and the owned list. Equipped and owned cells go through
 * InstantiateItem, which wires a click to the bag's FocusItem; locked ones are plain copies of
 * their template. The equipped cell is handed back to the caller.
 */
#include "progression/WeightGridItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/Consts.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "progression/Bag.h"
#include "progression/GridCells.h"
#include "shell/GameManager.h"

platform::GameObject* WeightGridItem::GenerateItem(GameManager* gameManager) {
    RemoveCells(engine(), gameObject());
    const std::vector<std::string> owned = SplitList(gameManager->unlockedWeightProgress);
    const std::string current =
        services().store->GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    platform::GameObject* equipped = nullptr;
    for (const WeightData& weight : gameManager->weightData->weight) {
        // Tested before ownership, so the equipped weight gets one cell, of the equipped kind,
        // whether or not the owned list names it.
        if (weight.name == current) {
            equipped = &InstantiateItem(currentWeightPrefab, weight, gameManager, true);
        } else if (std::find(owned.begin(), owned.end(), weight.name) != owned.end()) {
            InstantiateItem(ownedWeightPrefab, weight, gameManager, false);
        } else {
            engine().Instantiate(lockedWeightPrefab, gameObject(), "Locked Weight");
        }
    }
    return equipped;
}

platform::GameObject& WeightGridItem::InstantiateItem(const platform::ViewTemplate& cellTemplate,
                                                      const WeightData& weight,
                                                      GameManager* gameManager, bool selected) {
    Bag* bag = Bag::SharedInstance();
    return MakeCell(
        engine(), gameObject(), cellTemplate, weight.name, weight.icon, weight.weightPrefab,
        [gameManager](platform::GameObject& cell) {
            // The bag is looked up again at each click instead of being captured, so a click
            // without a bag does nothing. The captured gameManager must outlive the cells.
            if (Bag* shared = Bag::SharedInstance()) shared->FocusItem(gameManager, &cell, "");
        },
        selected && bag ? &bag->selectedWeightBackground : nullptr);
}
