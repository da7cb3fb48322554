// The game manager's side of the upgrades: opening the upgrade screen and the badge that
// counts the next levels the player can afford.
#include <string>

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"
#include "progression/Upgrade.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

void GameManager::GetUpgrade() {
    FirebaseController::LogEvent(Consts::FireBaseEvent::ClickUpgrade);
    if (GetSettingVfx()) _playerAudio->PlayOneShot(_playerControllerScript->clickSound, 1.0f);
    // Showing the screen wakes its rows the first time, which publishes the instance.
    upgradeScreen->SetActive(true);
    if (Upgrade* upgrade = Upgrade::SharedInstance()) upgrade->Init();
}

void GameManager::GetUpgradeAvailable() {
    const float money = services().store->GetFloat("money", 0.0f);
    const UpgradeDataSO& upgrades = *_playerControllerScript->upgradeData;
    const int count =
        CheckUpgradeAvailable(money, upgrades.liftSpeed, Upgrade::LiftSpeedUpgradeKey) +
        CheckUpgradeAvailable(money, upgrades.earning, Upgrade::EarningUpgradeKey) +
        CheckUpgradeAvailable(money, upgrades.offlineIncome, Upgrade::OfflineIncomeUpgradeKey);
    if (count >= 1) {
        upgradeCount->child(0).GetComponent<platform::Text>()->text = std::to_string(count);
        upgradeCount->SetActive(true);
    } else {
        upgradeCount->SetActive(false);
    }
}

// Strictly less: money exactly at the price does not count, though the purchase itself would
// succeed. A saved level at or past the end of the list (an older, longer catalog) counts as
// the maximum.
bool GameManager::CheckUpgradeAvailable(float money, const std::vector<UpgradeData>& list,
                                        std::string_view key) const {
    const int level = services().store->GetInt(key, 1);
    if (level < 0 || level >= static_cast<int>(list.size())) return false;
    return list[static_cast<std::size_t>(level)].price < money;
}
