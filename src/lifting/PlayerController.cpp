/*
 * Turns taps and a repeating timer into lifts that raise the player's strength. Start loads the
 * saved numbers and begins the timer; Update passes taps and elapsed timers to Click, which
 * refreshes the interval and the gain, adds and saves the strength, and starts the animation,
 * progress bar and popups. The canAction flag spaces lifts out, closed by Click and reopened by
 * ActionResting. Upgrade levels and boosts are read anew at each accepted lift, so a change counts
 * from the next one.
 */
#include "lifting/PlayerController.h"

#include <chrono>

#include "lifting/ObjectPooler.h"
#include "lifting/Scores.h"
#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/services/Vibration.h"
#include "platform/services/WallClock.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "shell/GameManager.h"

namespace {

constexpr float kLiftGateSeconds = 0.1f;
constexpr float kBoostedInterval = 0.1f;
constexpr float kTapSpeed = 3.0f;
constexpr float kNormalSpeed = 1.0f;
constexpr std::string_view kSpeedParameter = "Speed_Multiplier";

// Cut to whole seconds, so differences between two readings are whole too.
std::int64_t WholeUnixSeconds(const platform::WallClock& clock) {
    using namespace std::chrono;
    return duration_cast<seconds>(clock.UtcNow().time_since_epoch()).count();
}

}  // namespace

void PlayerController::Start() {
    platform::SavedStateStore& store = *services().store;
    gameManager = engine().Find("Game Manager")->GetComponent<GameManager>();
    _playerAudio = gameObject().GetComponent<platform::AudioSource>();

    currentStrength = store.GetFloat("currentStrength", 0.0f);
    strengthText->text = gameManager->FormatNumber(currentStrength);
    baseScale = transform().localScale();

    liftSpeedUpgradeLevel = store.GetInt(Consts::PlayerPrefsKey::LiftSpeedUpgradeLevel, 1);
    earningUpgradeLevel = store.GetInt(Consts::PlayerPrefsKey::EarningUpgradeLevel, 1);
    offlineIncomeUpgradeLevel = store.GetInt(Consts::PlayerPrefsKey::OfflineIncomeUpgradeLevel, 1);

    money = store.GetFloat("money", 0.0f);
    moneyText->text = gameManager->FormatNumber(money);

    PlaceHighScoreMarker();
    // Needs the levels loaded above, and must run before AutoClick, which takes its first wait
    // from autoClickInterval.
    UpdateLiftSpeed();
    UpdateEarning();
    UpdateOfflineIncome();
    LoadHighScore();

    originalCameraPosition = gameManager->cam->transform().position();
    Scale();
    playerAnim = gameObject().GetComponent<platform::Animator>();
    StartCoroutine(AutoClick());
}

void PlayerController::Update() {
    // The routine only raises a flag; the lift happens here, and the next wait starts here, so one
    // timer runs at a time. It restarts even when Click refuses the lift.
    if (autoClick) {
        Click();
        autoClick = false;
        StartCoroutine(AutoClick());
    }

    const platform::Input& input = engine().input();
    const platform::WallClock& clock = *services().clock;
    if (input.GetMouseButtonDown() && !input.pointerOverInterface()) {
        currentUnixTime = WholeUnixSeconds(clock);
        // Set before Click, which divides the lift's duration by this speed: a tapped lift takes a
        // third of the normal time.
        playerAnim->SetFloat(kSpeedParameter, kTapSpeed);
        isClick = true;
        Click();
    }

    // Back to normal speed once the whole seconds since the last tap exceed waitClickTime. With a
    // wait of 1, a tap at 10.9 s counts as 10, so the speed drops at 12.0 s, when 12 - 10 = 2 is
    // above 1.
    if (currentUnixTime >= 1 &&
        static_cast<double>(waitClickTime) <
            static_cast<double>(WholeUnixSeconds(clock) - currentUnixTime)) {
        playerAnim->SetFloat(kSpeedParameter, kNormalSpeed);
        isClick = false;
    }
}

void PlayerController::Click() {
    // A lift asked for while the last one still rests is dropped, not queued.
    if (!canAction) return;
    if (gameManager->GetSettingVibration()) {
        if (platform::Vibration* vibration = services().vibration) vibration->Vibrate();
    }
    StartCoroutine(LiftingProgress(kLiftSeconds / playerAnim->GetFloat(kSpeedParameter)));
    if (gameManager->GetSettingVfx()) _playerAudio->PlayOneShot(liftSound, 1.0f);

    // Puts back the upgrade's own interval first, so a boost's shorter one lasts only while its
    // flag is set.
    UpdateLiftSpeed();
    if (x1AutoClick) autoClickInterval = kBoostedInterval;
    int multiplier = 1;
    if (x5AutoClick) {
        autoClickInterval = kBoostedInterval;
        multiplier = 5;
    }
    // Boosts multiply: x5 with two hands gives 10, so a gain of 3 adds 30 and asks for ten popups
    // of "+3".
    if (twoHand) multiplier *= 2;
    UpdateEarning();

    currentStrength += strengthToLift * static_cast<float>(multiplier);
    services().store->SetFloat("currentStrength", currentStrength);
    strengthText->text = gameManager->FormatNumber(currentStrength);

    HighScore(true);
    Scale();

    // Closed before the routine that reopens it 0.1 s later, which caps taps and timer together at
    // about ten lifts a second.
    canAction = false;
    StartCoroutine(ActionResting());
    ShowPopups(multiplier);
}

// Each popup reads the gain of one unit of the multiplier; a pool that runs dry shows fewer.
void PlayerController::ShowPopups(int count) {
    // The text is formatted again only when the gain has changed.
    if (popupText_.empty() || strengthToLift != popupGain_) {
        popupGain_ = strengthToLift;
        popupText_ = "+" + gameManager->FormatNumber(strengthToLift);
    }
    for (int i = 0; i < count; ++i) {
        ObjectPooler* pool = ObjectPooler::SharedInstance();
        platform::GameObject* popup = nullptr;
        if (pool == nullptr || !pool->GetPooledObject(popup)) continue;
        if (auto* scores = popup->GetComponent<Scores>()) {
            scores->SetData(popupText_);
            scores->DoAction();
        }
    }
}

platform::Routine PlayerController::ActionResting() {
    playerAnim->SetTrigger(twoHand ? "TwoHand" : "Action");
    co_await platform::WaitForSeconds(kLiftGateSeconds);
    canAction = true;
}

platform::Routine PlayerController::AutoClick() {
    // A wait keeps the interval it began with; a new one counts from the next wait.
    const float interval = autoClickInterval;
    co_await platform::WaitForSeconds(interval);
    autoClick = true;
}

// The bar is emptied at the end of the frame, after a fill that ends in the same frame has made
// its last step, and looked up again: a ladder rebuilt meanwhile has a new bar.
platform::Routine PlayerController::LiftingProgress(float duration) {
    if (platform::Image* bar = ProgressBar())
        platform::Fill(engine().tweener(), *bar, 1.0f, duration);
    co_await platform::WaitForSeconds(duration);
    co_await platform::WaitForEndOfFrame{};
    if (platform::Image* bar = ProgressBar()) bar->fillAmount = 0.0f;
}

// The current weight's cell is child 0 of the ladder and its bar is the cell's child 3.
platform::Image* PlayerController::ProgressBar() const {
    platform::GameObject* ladder = gameManager->parent;
    if (ladder == nullptr || ladder->childCount() == 0) return nullptr;
    platform::GameObject& cell = ladder->child(0);
    // Child 3 exists only in a cell with at least four children; without it the lift goes on with
    // no bar.
    if (cell.childCount() <= 3) return nullptr;
    return cell.child(3).GetComponent<platform::Image>();
}

void PlayerController::UpdateLiftSpeed() {
    // A level missing from the table leaves the interval as it was.
    for (const UpgradeData& record : upgradeData->liftSpeed) {
        if (record.level == liftSpeedUpgradeLevel) autoClickInterval = record.value;
    }
}

void PlayerController::UpdateEarning() {
    platform::SavedStateStore& store = *services().store;
    // Looked at first: every look also marks the writes as seen.
    const bool written = earningInputs_.Changed(store);
    // The gain is worked out again only after a store write that earningInputs_ reports, a new
    // level or another table; otherwise the last result stands.
    if (written || earnedAtLevel_ != earningUpgradeLevel || earnedWithData_ != upgradeData) {
        earnedAtLevel_ = earningUpgradeLevel;
        earnedWithData_ = upgradeData;
        earnedStrength_ = store.GetFloat("strengthToLift", 0.0f);
        // The record only confirms that the level exists; its value is not read here. Each match
        // upgrades the running result, so a level listed twice would be applied twice.
        for (const UpgradeData& record : upgradeData->earning) {
            if (record.level == earningUpgradeLevel)
                earnedStrength_ =
                    static_cast<float>(gameManager->GetStrengthWithUpgrade(earnedStrength_));
        }
    }
    // Assigned on every call, so a strengthToLift set elsewhere is overwritten at the next lift.
    strengthToLift = earnedStrength_;
}
