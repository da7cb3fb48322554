/*
 * Sets up the gameplay scene and then does its small per-frame and timed work. Awake seeds the
 * save and finds the player's controller, which Start and the strength lookup use, so it has to
 * run first. Start puts the saved hat back on and starts the boost offers and ads, while Update
 * turns the scroll wheel into zoom. The const methods at the end feed stored values and scene
 * catalogs to shared model code.
 */
#include "shell/GameManager.h"

#include "ads/AdsManager.h"
#include "lifting/PlayerController.h"
#include "model/CalculateHeight.h"
#include "model/Consts.h"
#include "model/FormatNumber.h"
#include "model/GetStrengthWithUpgrade.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "services/FirebaseController.h"

namespace {
constexpr float kInterstitialSeconds = 60.0f;
// Degrees of zoom per frame of scroll-wheel movement.
constexpr float kFovStep = 1.0f;
}  // namespace

void GameManager::Awake() {
    unlockedWeightProgress = SeedFirstRun(*services().store, *weightData, *fashionData);
    _playerControllerScript = engine().Find("Player")->GetComponent<PlayerController>();
    // Brings the camera's own starting angle inside the range from minFov to maxFov.
    UpdateFov(cam->fieldOfView);
    GetUpgradeAvailable();
}

void GameManager::Start() {
    platform::SavedStateStore& store = *services().store;
    _playerAudio = engine().Find("Player")->GetComponent<platform::AudioSource>();
    // The key's presence is the mark, so the event goes out once per save.
    if (!store.HasKey("firstTime")) {
        FirebaseController::LogEvent(Consts::FireBaseEvent::FirstTimeInGame);
        store.SetInt("firstTime", 1);
    }
    GenerateWeights(true);
    StartCoroutine(ShowBoostPopup());

    const std::string worn = store.GetString(Consts::PlayerPrefsKey::CurrentFashion, "");
    for (const FashionData& hat : fashionData->fashion) {
        if (hat.name == worn) {
            _playerControllerScript->ChangeFashion(hat, nullptr);
            break;
        }
    }

    if (AdsManager* ads = AdsManager::Ins()) ads->ShowBanner();
    // The first interstitial is asked for after a full 60 seconds, not at start-up.
    InvokeRepeating([this] { ShowInter(); }, kInterstitialSeconds, kInterstitialSeconds);
}

void GameManager::Update() {
    const float wheel = engine().input().GetScrollWheel();
    // Wheel up narrows the angle, which zooms in; the step is one degree however far the wheel
    // moved in the frame.
    if (wheel > 0.0f) {
        UpdateFov(cam->fieldOfView - kFovStep);
    } else if (wheel < 0.0f) {
        UpdateFov(cam->fieldOfView + kFovStep);
    }
}

void GameManager::ShowInter() {
    if (AdsManager* ads = AdsManager::Ins())
        ads->ShowInterstitial(Consts::AdsPlacement::Interstitial, {});
}

void GameManager::UpdateFov(float newFov) {
    if (newFov < minFov) {
        cam->fieldOfView = minFov;
    } else if (newFov > maxFov) {
        cam->fieldOfView = maxFov;
    } else {
        cam->fieldOfView = newFov;
    }
}

bool GameManager::GetSettingVibration() const {
    return _settingVibration.Get(*services().store);
}

bool GameManager::GetSettingVfx() const {
    return _settingVfx.Get(*services().store);
}

bool GameManager::GetSettingMusic() const {
    return _settingMusic.Get(*services().store);
}

int GameManager::GetStrengthWithUpgrade(float weight) const {
    const int level = services().store->GetInt(Consts::PlayerPrefsKey::EarningUpgradeLevel, 1);
    // The leading :: picks the free function; without it the name would find this method.
    return ::GetStrengthWithUpgrade(weight, level, *_playerControllerScript->upgradeData);
}

std::string GameManager::FormatNumber(float num) const {
    return ::FormatNumber(num, *services().culture);
}

float GameManager::CalculateHeight(float currentStrength) const {
    return ::CalculateHeight(currentStrength, *heightData);
}
