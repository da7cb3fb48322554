#pragma once

#include <string_view>
#include <vector>

#include "model/UpgradeData.h"
#include "model/UpgradeDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

class GameManager;
class PlayerController;

// The upgrade screen's rows: lift speed, earning and offline income, each bought a level at a
// time with money or for a rewarded ad. Its object's children are the rows, in that order. In a
// row, child 3 is the value text; child 5 the purchase area (0 the buy button, whose child 1 is
// the price, and 1 the maximum marker); child 6's child 3 the free-by-ad button.
class Upgrade : public platform::Component {
  public:
    static constexpr std::string_view LiftSpeedUpgradeKey = "liftSpeedUpgradeLevel";
    static constexpr std::string_view EarningUpgradeKey = "earningUpgradeLevel";
    static constexpr std::string_view OfflineIncomeUpgradeKey = "offlineIncomeUpgradeLevel";

    int liftSpeedUpgradeLevel = 1;
    int earningUpgradeLevel = 1;
    int offlineIncomeUpgradeLevel = 1;
    PlayerController* playerControllerScript = nullptr;
    GameManager* _gameManager = nullptr;
    platform::AudioSource* _playerAudio = nullptr;
    // The latest Upgrade of the current engine, or none; published when it is created.
    [[nodiscard]] static Upgrade* SharedInstance();
    const UpgradeDataSO* upgradeData = nullptr;  // scene
    int _upgradeIndex = 0;
    bool _isFree = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Finds the player and the game manager, loads the three levels and fills the rows.
    void Init();
    // Buys one level of the row's stat with money (the row's buy button).
    void UpgradeStat(int index);
    // Asks for a rewarded ad for one free level (the row's free button).
    void UpgradeStatFree(int index);

  private:
    [[nodiscard]] bool CanUpgrade(const std::vector<UpgradeData>& list, std::string_view key) const;
    void UpgradeStatFreeCallBack(bool success);
    void Celebrate(int index, platform::Color colour);
    void GenerateData();
    int UpgradeStatAction(const std::vector<UpgradeData>& list, int level, std::string_view key);
    void UpdateUpgradeItemUI(const std::vector<UpgradeData>& list, std::string_view key,
                             platform::GameObject& row, bool canUpgrade);
};
