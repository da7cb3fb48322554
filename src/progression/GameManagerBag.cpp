// The bag's two pages, opened from the main screen's bag button and the bag's tabs.
#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "progression/Bag.h"
#include "progression/FashionGridItem.h"
#include "progression/WeightGridItem.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

// The bag opens on the weight page, so this logs the tab's event as well as the bag's.
void GameManager::GetBag() {
    FirebaseController::LogEvent(Consts::FireBaseEvent::ClickBag);
    FirebaseController::LogEvent(Consts::FireBaseEvent::ClickWeightTab);
    bagScreen->SetActive(true);
    weightScreen->SetActive(true);
    fashionScreen->SetActive(false);
    WeightGridItem* grid = WeightGridItem::SharedInstance();
    if (platform::GameObject* cell = grid ? grid->GenerateItem(this) : nullptr) {
        // FocusItem plays the click, so this handler does not play one itself. The empty name
        // leaves the owned tags as the grid built them.
        if (Bag* bag = Bag::SharedInstance()) bag->FocusItem(this, cell, "");
    }
}

// The bag screen is switched on here too, so this works whether or not GetBag ran before. With no
// worn hat in the grid, the panel keeps its last contents.
void GameManager::GetFashion() {
    FirebaseController::LogEvent(Consts::FireBaseEvent::ClickHatTab);
    bagScreen->SetActive(true);
    fashionScreen->SetActive(true);
    weightScreen->SetActive(false);
    FashionGridItem* grid = FashionGridItem::SharedInstance();
    if (platform::GameObject* cell = grid ? grid->GenerateItem(this) : nullptr) {
        if (Bag* bag = Bag::SharedInstance()) bag->FocusFashion(this, cell, "");
    }
}
