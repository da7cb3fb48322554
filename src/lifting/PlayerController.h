#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Consts.h"
#include "model/FashionData.h"
#include "model/UpgradeDataSO.h"
#include "model/WeightData.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector.h"
#include "platform/core/ViewTemplate.h"
#include "platform/store/StoreWatch.h"
#include "platform/time/Routine.h"
#include "platform/world/AudioClip.h"
#include "shell/BoostRuns.h"

namespace platform {
class Animator;
class Image;
class AudioSource;
class GameObject;
class Material;
class Shape;
class Text;
class Transform;
}  // namespace platform

class GameManager;
struct HeightDataSO;

// The character on the scene object "Player": it lifts the equipped weight on every tap outside
// the interface and automatically every autoClickInterval seconds, turns the lifts into strength,
// grows with that strength, and sells it for money. Fields marked "scene" are set by the scene
// builder and never assigned by code.
class PlayerController : public platform::Component {
  public:
    // The lift animation at normal speed; a tap plays it three times as fast.
    static constexpr float kLiftSeconds = 1.2f;

    platform::Transform* weightR = nullptr;  // scene: right hand; the equipped weight is its child
    platform::Transform* weightL = nullptr;  // scene: left hand, used by the double-hand boost
    platform::Transform* hat = nullptr;      // scene: head point of the worn hat
    platform::GameObject* sellingBoost = nullptr;  // scene: the boosted-sell button
    platform::GameObject* scoreBox = nullptr;      // scene: current-height marker on the character
    platform::GameObject* highScoreBox = nullptr;  // scene: high-score marker
    platform::Material* skyBox = nullptr;          // scene: sky, "_Exposure" follows the height
    platform::AudioClip liftSound;                 // scene
    platform::AudioClip exchangeMoneySound;        // scene
    platform::GameObject* boostCountDownObj = nullptr;  // scene: container of boost countdowns
    platform::ViewTemplate boostCountDownPref;          // scene: one boost countdown item
    GameManager* gameManager = nullptr;
    platform::Animator* playerAnim = nullptr;
    float strengthToLift = 0.0f;
    float scalePercent = 1.0f;
    float currentStrength = 0.0f;
    bool canAction = true;
    bool autoClick = false;
    bool isClick = false;
    float money = 0.0f;
    platform::Vec3 baseScale;
    platform::Vec3 originalCameraPosition;
    float highScore = 0.0f;
    float highScorePosition = 0.0f;
    float score = 0.0f;
    float scorePosition = 0.0f;
    float sellingBoostCountdown = 40.0f;
    int currentSellingBoost = 5;
    // Whole Unix seconds of the last tap; 0 before the first. 64 bits so it survives 2038.
    std::int64_t currentUnixTime = 0;
    platform::RoutineHandle _doubleHandEffectCoroutine;
    platform::RoutineHandle _x1AutoClickEffectCoroutine;
    platform::RoutineHandle _x5AutoClickEffectCoroutine;
    bool startApp = true;
    bool countScore = true;
    platform::AudioSource* _playerAudio = nullptr;
    std::string sellingBoostAdsPlacement;
    int liftSpeedUpgradeLevel = 0;
    int earningUpgradeLevel = 0;
    int offlineIncomeUpgradeLevel = 0;
    float autoClickInterval = 0.0f;              // scene, then each lift
    const UpgradeDataSO* upgradeData = nullptr;  // scene
    platform::Text* strengthText = nullptr;      // scene
    platform::Text* moneyText = nullptr;         // scene
    platform::Text* scoreText = nullptr;         // scene, rich text
    bool twoHand = false;
    bool x1AutoClick = false;
    bool x5AutoClick = false;
    float waitClickTime = 0.0f;              // scene
    float switchEnvMinHgt = 0.0f;            // scene
    float switchEnvMaxHgt = 0.0f;            // scene
    platform::AudioClip upgradeUnlockSound;  // scene
    platform::AudioClip clickSound;          // scene
    // The hat waiting for its ad result, a copy, and the bag cell that asked, which the bag may
    // have rebuilt by then.
    FashionData _fashionData;
    platform::ObjectRef _selectedItem;
    std::vector<std::string> _unlockedFashionArr;
    // The weight waiting for its ad result: a copy, as the ladder cell that asked is rebuilt.
    WeightData _unlockWeight;

    void Start() override;
    void Update() override;

    // One lift, if the lift gate is open.
    void Click();
    void UpdateLiftSpeed();
    // Derives strengthToLift again only when one of its inputs changed.
    void UpdateEarning();

    // Growth, height texts and the high-score marker.
    void Scale();
    void HighScore(bool count);
    platform::Routine CountUpToTarget(platform::Text* field, float targetScore,
                                      float currentDisplayScore);

    // Selling strength for money.
    void ExchangeStrength(int multiply);
    void SellingBoost();
    void SellingBoostCallBack(bool success);
    bool UpdateMoney(float amount);
    platform::Routine MoneyEffect();
    platform::Routine GetNextSellingBoost();

    // The offline credit, applied once at start-up.
    double OfflineSeconds();
    void UpdateOfflineIncome();

    // The weight ladder's unlocks, with money or for a rewarded ad, and putting a weight in the
    // hands; selectedItem is the bag cell that asked, or none.
    void UnlockWeight(const WeightData& weight);
    void UnlockFreeWeight(const WeightData& weight);
    void ChangeWeight(const WeightData& weight, bool generate, platform::GameObject* selectedItem);

    // Wears an owned hat, or takes a locked one for a rewarded ad; selectedItem is the bag cell
    // that asked, or none.
    void ChangeFashion(const FashionData& fashion, platform::GameObject* selectedItem);

    // Timed boosts: switches the boost of the type on for duration seconds, with its countdown
    // item; mainBtnObj, the popup or button that offered it, is hidden.
    void Boost(int type, platform::GameObject* mainBtnObj, float duration);
    // Removes every countdown item showing the boost's name.
    void ResetBoost(std::string_view boostName);
    // Drives one countdown item; it ends when its item has been removed.
    static platform::Routine CountDownBoost(platform::GameObject& boostCountDownItem,
                                            float duration, std::string boostName);
    platform::Routine DoubleHandEffect(float duration);
    platform::Routine X1AutoClickEffect(float duration);
    platform::Routine X5AutoClickEffect(float duration);
    // The boosts taken in this scene and how long each ran.
    [[nodiscard]] const BoostRuns& boostRuns() const { return boostRuns_; }

  private:
    void EquipFashion(const std::vector<std::string>& unlockedFashionArr,
                      const FashionData& fashion, platform::GameObject* selectedItem);
    void UnlockFashionCallBack(bool success);
    void UnlockWeightCallBack(bool success);
    void UpdateOwnedWeight(const WeightData& weightData);
    platform::Routine LiftingProgress(float duration);
    platform::Routine ActionResting();
    platform::Routine AutoClick();
    void ShowPopups(int count);
    [[nodiscard]] platform::Image* ProgressBar() const;
    // The height of a strength. A lift asks for the heights of the new and the last strength
    // several times, so the last two answers are kept.
    [[nodiscard]] float HeightOf(float strength);
    [[nodiscard]] platform::Shape* HighScoreLabel();
    void PlaceHighScoreMarker();
    void LoadHighScore();
    void ShowHighScoreOnMarker();
    [[nodiscard]] std::string HeightText(float feet) const;
    [[nodiscard]] float SkyExposure(float feet) const;

    // Raised by every sale: a count-up started before it ends even when a lift in the sale's
    // own frame sets countScore again before the count-up's next step.
    unsigned countUpSale_ = 0;
    // Raised by every count-up's start: the newer count-up starts from the older one's target,
    // so the older one stops. Left running, it would overwrite the newer one's text in the lift's
    // frame and, when the newer one finished first, leave its own older height standing.
    unsigned countUps_ = 0;
    struct KnownHeight {
        float strength = 0.0f;
        float feet = 0.0f;
        const HeightDataSO* heights = nullptr;
    };
    KnownHeight knownHeights_[2];
    // The world text of the high-score marker, as found when the tree had this shape.
    platform::Shape* highScoreLabel_ = nullptr;
    std::uint64_t labelFoundAt_ = 0;
    // The popups' text and the gain it was written for: the gain of a lift seldom changes.
    std::string popupText_;
    float popupGain_ = 0.0f;

    // The strength per lift as last derived, from the saved strength and earning level (watched),
    // the level held and the catalog it was derived with.
    platform::StoreWatch earningInputs_{
        {"strengthToLift", Consts::PlayerPrefsKey::EarningUpgradeLevel}};
    int earnedAtLevel_ = 0;
    const UpgradeDataSO* earnedWithData_ = nullptr;
    float earnedStrength_ = 0.0f;
    BoostRuns boostRuns_;
};
