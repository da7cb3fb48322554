#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/CachedSetting.h"
#include "model/Consts.h"
#include "model/FashionDataSO.h"
#include "model/HeightDataSO.h"
#include "model/UpgradeData.h"
#include "model/WeightDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/ViewTemplate.h"
#include "platform/time/Routine.h"

namespace platform {
class AudioSource;
class Camera;
class GameObject;
class Slider;
}  // namespace platform

class PlayerController;

// The root of the gameplay scene, on the object "Game Manager": it seeds a fresh install, holds
// the references to the screens, popups, camera and catalogs, starts the periodic interstitial
// and zooms the camera with the scroll wheel. Fields marked "scene" are set by the scene builder.
class GameManager : public platform::Component {
  public:
    platform::ViewTemplate currentWeightPrefab;    // scene: ladder cell of the weight in hand
    platform::ViewTemplate nextWeightPrefab;       // scene: ladder cell of the next weight
    platform::ViewTemplate afterNextWeightPrefab;  // scene: ladder cell of the weights after it
    platform::GameObject* parent = nullptr;        // scene: the ladder's container
    float minFov = 20.0f;
    float maxFov = 80.0f;
    int maxWeight = 3;
    platform::Slider* doubleHandPopupSlider = nullptr;  // scene
    platform::Slider* x1AutoClickSlider = nullptr;      // scene
    platform::Slider* x5AutoClickSlider = nullptr;      // scene
    PlayerController* _playerControllerScript = nullptr;
    platform::AudioSource* _playerAudio = nullptr;
    int _currentBoost = 2;
    platform::GameObject* upgradeScreen = nullptr;  // scene
    platform::GameObject* upgradeCount = nullptr;   // scene: badge of affordable upgrades
    platform::GameObject* bagScreen = nullptr;      // scene
    platform::GameObject* weightScreen = nullptr;   // scene
    platform::GameObject* fashionScreen = nullptr;  // scene
    platform::Camera* cam = nullptr;                // scene
    const WeightDataSO* weightData = nullptr;       // scene
    const FashionDataSO* fashionData = nullptr;     // scene
    const HeightDataSO* heightData = nullptr;       // scene
    std::string unlockedWeightProgress;
    platform::GameObject* doubleHandPopup = nullptr;   // scene
    platform::GameObject* x1AutoClickPopup = nullptr;  // scene
    platform::GameObject* x5AutoClickPopup = nullptr;  // scene
    platform::GameObject* moneyObj = nullptr;          // scene: where money pickups fly to
    platform::GameObject* _boostObj = nullptr;
    int _boostType = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Stamp "quitedAt" for the offline credit.
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
    // Saves the quit stamp of the offline credit: now, or that many seconds before now.
    static void StampQuitedAt(const platform::Services& services, double secondsAgo = 0.0);

    void ShowInter();
    void UpdateFov(float newFov);

    [[nodiscard]] bool GetSettingVibration() const;
    [[nodiscard]] bool GetSettingVfx() const;
    [[nodiscard]] bool GetSettingMusic() const;

    [[nodiscard]] int GetStrengthWithUpgrade(float weight) const;
    [[nodiscard]] std::string FormatNumber(float num) const;
    [[nodiscard]] float CalculateHeight(float currentStrength) const;

    // The weight ladder; with changeWeight the current weight is put back in the hands.
    void GenerateWeights(bool changeWeight);
    // The ladder's cell of the weight in hand, as the last rebuild made it; none before one.
    [[nodiscard]] platform::GameObject* CurrentWeightCell() const;
    // Shows or hides the badge of affordable upgrades.
    void GetUpgradeAvailable();
    // Opens the upgrade screen (the main screen's upgrade button).
    void GetUpgrade();
    // Opens the bag on its weight page (the main screen's bag button and the weight tab) or on
    // its hat page (the hat tab).
    void GetBag();
    void GetFashion();
    // Shows or hides any screen, with the click sound.
    void OpenScreen(platform::GameObject* screenObj);
    void ExitScreen(platform::GameObject* screenObj);
    // The boost offer rotation, started once and restarted by itself.
    platform::Routine ShowBoostPopup();
    // An offer popup's button: asks for the rewarded ad of the boost type.
    void ClickBoost(int type);
    void ClickBoostCallBack(bool success);

  private:
    [[nodiscard]] bool CheckUpgradeAvailable(float money, const std::vector<UpgradeData>& list,
                                             std::string_view key) const;
    // Read on every lift, so kept until their keys are written.
    mutable CachedSetting _settingVibration{Consts::PlayerPrefsKey::SettingVibration};
    mutable CachedSetting _settingVfx{Consts::PlayerPrefsKey::SettingVfx};
    mutable CachedSetting _settingMusic{Consts::PlayerPrefsKey::SettingMusic};
};
