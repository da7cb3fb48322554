/*
 * Builds the hat grid from the catalog and the saved state, choosing a cell template for each hat
 * and wiring its click to the bag's focus handling. The worn hat's cell is handed back so that the
 * caller can focus it.
 */
#include "progression/FashionGridItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/Consts.h"
#include "model/SavedState.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "progression/Bag.h"
#include "progression/GridCells.h"
#include "shell/GameManager.h"

platform::GameObject* FashionGridItem::GenerateItem(GameManager* gameManager) {
    RemoveCells(engine(), gameObject());
    platform::SavedStateStore& store = *services().store;
    const std::vector<std::string> owned =
        SplitList(store.GetString(Consts::PlayerPrefsKey::UnlockedFashionProgress, ""));
    const std::string current = store.GetString(Consts::PlayerPrefsKey::CurrentFashion, "");
    platform::GameObject* worn = nullptr;
    for (const FashionData& fashion : gameManager->fashionData->fashion) {
        // The worn hat is tested first, because it may also be in the unlocked list and must get
        // only one cell.
        if (fashion.name == current) {
            worn = &InstantiateItem(currentFashionPrefab, fashion, gameManager, true);
        } else if (std::find(owned.begin(), owned.end(), fashion.name) != owned.end()) {
            InstantiateItem(ownedFashionPrefab, fashion, gameManager, false);
        } else {
            InstantiateItem(lockedFashionPrefab, fashion, gameManager, false);
        }
    }
    // Stays null when the saved name matches no catalog hat, which tells the caller there is
    // nothing to focus.
    return worn;
}

platform::GameObject& FashionGridItem::InstantiateItem(const platform::ViewTemplate& cellTemplate,
                                                       const FashionData& fashion,
                                                       GameManager* gameManager, bool selected) {
    Bag* bag = Bag::SharedInstance();
    return MakeCell(
        engine(), gameObject(), cellTemplate, fashion.name, fashion.icon, fashion.fashionPrefab,
        [gameManager](platform::GameObject& cell) {
            // The bag is looked up at click time, so a cell built before the bag exists still
            // works. The empty name means no cell goes back to OWNED.
            if (Bag* shared = Bag::SharedInstance()) shared->FocusFashion(gameManager, &cell, "");
        },
        selected && bag ? &bag->selectedFashionBackground : nullptr);
}
