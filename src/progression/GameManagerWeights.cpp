// The weight ladder: the weight in hand, the next weight to unlock with its price and unlock
// buttons, and the weights after it, rebuilt from the catalog and the saved state.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "model/Palette.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemIcon.h"
#include "shell/GameManager.h"

namespace {

constexpr std::string_view kCurrentCell = "Current Weight";

// The money button's face while the saved money cannot pay yet; it stays clickable. Only the
// alpha changes: the face's colour is its own fill, not a tint over a picture.

platform::Text& TextOf(platform::GameObject& object) {
    return *object.GetComponent<platform::Text>();
}

// The icon element shows the weight's model, front on.
void ShowIcon(platform::Engine& engine, platform::GameObject& icon, const WeightData& weight) {
    ::ShowIcon(engine, icon, weight.icon, weight.weightPrefab, weight.name);
}

}  // namespace

void GameManager::GenerateWeights(bool changeWeight) {
    for (std::size_t i = 0; i < parent->childCount(); ++i) engine().Destroy(parent->child(i));

    platform::SavedStateStore& store = *services().store;
    const std::vector<std::string> owned = SplitList(unlockedWeightProgress);
    const std::string current = store.GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    const float savedMoney = store.GetFloat("money", 0.0f);
    const auto label = [this](const WeightData& weight) {
        return weight.name + "\n" +
               FormatNumber(static_cast<float>(GetStrengthWithUpgrade(weight.strengthToLift)));
    };

    int n = 0;
    for (const WeightData& weight : weightData->weight) {
        if (n == maxWeight) break;
        if (weight.name == current) {
            platform::GameObject& cell =
                engine().Instantiate(currentWeightPrefab, *parent, std::string(kCurrentCell));
            ShowIcon(engine(), cell.child(1), weight);
            TextOf(cell.child(2)).text = label(weight);
            if (changeWeight) _playerControllerScript->ChangeWeight(weight, false, nullptr);
            ++n;
        } else if (std::find(owned.begin(), owned.end(), weight.name) != owned.end()) {
            continue;
        } else if (n == 1) {
            platform::GameObject& cell =
                engine().Instantiate(nextWeightPrefab, *parent, "Next Weight");
            platform::GameObject& buy = cell.child(1);
            buy.child(0).GetComponent<platform::Image>()->SetAlpha(
                savedMoney < weight.unlockMoney ? kUnaffordableAlpha : 1.0f);
            TextOf(buy.child(2)).text = FormatNumber(weight.unlockMoney);
            PlayerController* player = _playerControllerScript;
            // Each button keeps its own copy of the record it was built for.
            buy.GetComponent<platform::Button>()->AddListener(
                [player, weight] { player->UnlockWeight(weight); });
            TextOf(cell.child(2)).text = label(weight);
            ShowIcon(engine(), cell.child(3), weight);
            platform::GameObject& free = cell.child(4);
            if (weight.hasAd) {
                free.GetComponent<platform::Button>()->AddListener(
                    [player, weight] { player->UnlockFreeWeight(weight); });
            } else {
                free.SetActive(false);
            }
            ++n;
        } else {
            platform::GameObject& cell =
                engine().Instantiate(afterNextWeightPrefab, *parent, "After Next Weight");
            TextOf(cell.child(2)).text = label(weight);
            ShowIcon(engine(), cell.child(3), weight);
            ++n;
        }
    }
}

platform::GameObject* GameManager::CurrentWeightCell() const {
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
        platform::GameObject& cell = parent->child(i);
        if (!cell.destroyPending() && cell.name() == kCurrentCell) return &cell;
    }
    return nullptr;
}
