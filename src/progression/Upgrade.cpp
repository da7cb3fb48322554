/*
 * Sells levels of three stats, driven by a table that ties a row index to its price list, saved
 * key, level fields, events and burst colour. A money click enters UpgradeStat directly; an ad
 * click goes through UpgradeStatFree, whose callback sets _isFree and then calls the same
 * UpgradeStat, so one path raises, saves and redraws. The rows are drawn from the saved state
 * rather than the level fields, so a level has to be stored before the rows are refilled.
 */
#include "progression/Upgrade.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardCallBack.h"
#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "model/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Culture.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"
#include "progression/PurchaseBurst.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

namespace {

// The buy button's face while the player cannot pay for the next level. Only the alpha
// changes: the face's colour is its own fill, not a tint over a picture.

using Event = Consts::FireBaseEvent;
using Placement = Consts::AdsPlacement;

// One upgradable stat, by the row index every handler takes.
struct Stat {
    // Pointers to members let one handler serve the three stats: the list is picked from
    // upgradeData, and the levels from this component and from the player, which keeps its own
    // copy.
    std::vector<UpgradeData> UpgradeDataSO::*list;
    std::string_view key;
    int Upgrade::*level;
    int PlayerController::*playerLevel;
    std::string_view moneyEvent;
    std::string_view adEvent;
    std::string_view placement;
    platform::Color colour;  // of its purchase's burst
};

// The order must match the rows under this object, because the same index selects the stat here
// and the child that shows it.
constexpr Stat kStats[] = {
    {&UpgradeDataSO::liftSpeed, Upgrade::LiftSpeedUpgradeKey, &Upgrade::liftSpeedUpgradeLevel,
     &PlayerController::liftSpeedUpgradeLevel, Event::ClickLiftSpeedUpgradeByMoney,
     Event::OpenVideoRewardUpgradeLiftSpeed, Placement::UpgradeLiftSpeed, kLiftSpeedBlue},
    {&UpgradeDataSO::earning, Upgrade::EarningUpgradeKey, &Upgrade::earningUpgradeLevel,
     &PlayerController::earningUpgradeLevel, Event::ClickEarningUpgradeByMoney,
     Event::OpenVideoRewardUpgradeEarning, Placement::UpgradeEarning, kEarningOrange},
    {&UpgradeDataSO::offlineIncome, Upgrade::OfflineIncomeUpgradeKey,
     &Upgrade::offlineIncomeUpgradeLevel, &PlayerController::offlineIncomeUpgradeLevel,
     Event::ClickOfflineIncomeUpgradeByMoney, Event::OpenVideoRewardUpgradeOfflineIncome,
     Placement::UpgradeOfflineIncome, kOfflineMoon},
};

// Gives null for an index outside the table, so callers can test the result instead of the range.
const Stat* StatAt(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kStats)) ? &kStats[index] : nullptr;
}

// Levels count from 1, which is also the level of a stat not saved yet.
int SavedLevel(const platform::SavedStateStore& store, std::string_view key) {
    return store.GetInt(key, 1);
}

}  // namespace

Upgrade* Upgrade::SharedInstance() {
    return platform::Engine::CurrentInstance<Upgrade>();
}

void Upgrade::Awake() {
    engine().Set(this);
}

void Upgrade::Start() {
    Init();
}

void Upgrade::OnDestroy() {
    engine().Clear(this);
}

// The scene must hold objects named "Player" and "Game Manager" with their components, as the
// results are used without a check. The levels are loaded into this component only; the player's
// copies are not set here.
void Upgrade::Init() {
    platform::GameObject* player = engine().Find("Player");
    playerControllerScript = player->GetComponent<PlayerController>();
    _playerAudio = player->GetComponent<platform::AudioSource>();
    _gameManager = engine().Find("Game Manager")->GetComponent<GameManager>();
    const platform::SavedStateStore& store = *services().store;
    for (const Stat& stat : kStats) this->*stat.level = SavedLevel(store, stat.key);
    GenerateData();
}

void Upgrade::GenerateData() {
    // A row past the three stats is filled like the last one.
    const Stat* stat = &kStats[0];
    bool canUpgrade = false;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        if (i < std::size(kStats)) {
            // Kept across iterations together with canUpgrade, so an extra row reuses both.
            stat = &kStats[i];
            canUpgrade = CanUpgrade(upgradeData->*stat->list, stat->key);
        }
        UpdateUpgradeItemUI(upgradeData->*stat->list, stat->key, gameObject().child(i), canUpgrade);
    }
}

// Levels count from 1 and the list from 0, so list[level] is the next level's record: at level 3
// of 10, index 3 holds the price of level 4. At level 10 the index falls back to 9, the last
// record. The money compared is the saved balance, not the player's field.
bool Upgrade::CanUpgrade(const std::vector<UpgradeData>& list, std::string_view key) const {
    const platform::SavedStateStore& store = *services().store;
    const int level = SavedLevel(store, key);
    const std::size_t index = static_cast<std::size_t>(level) < list.size()
                                  ? static_cast<std::size_t>(level)
                                  : static_cast<std::size_t>(level - 1);
    return store.GetFloat("money", 0.0f) >= list[index].price;
}

void Upgrade::UpdateUpgradeItemUI(const std::vector<UpgradeData>& list, std::string_view key,
                                  platform::GameObject& row, bool canUpgrade) {
    if (list.empty()) return;
    platform::GameObject& purchase = row.child(5);
    platform::GameObject& buy = purchase.child(0);
    const int level = SavedLevel(*services().store, key);
    const platform::Culture& culture = *services().culture;
    for (const UpgradeData& record : list) {
        // Only the record of the saved level fills the texts; without a match they stay as they
        // were, though the buy button's state is still set below.
        if (key.empty() || record.level != level) continue;
        // The general number format: up to 7 significant digits, no group separators.
        const float shown = key == OfflineIncomeUpgradeKey ? record.value * 100.0f : record.value;
        // Offline income is stored as a fraction and shown as a percentage with the sign in front:
        // 0.05 reads "%5".
        const std::string value = culture.FormatFloat(shown, "0.######");
        row.child(3).GetComponent<platform::Text>()->text =
            key == OfflineIncomeUpgradeKey ? "%" + value : value;
        // The price shown is the next record's, the one UpgradeStatAction charges. On the last
        // level there is none, so the maximum marker replaces the buy button and the free button
        // goes too.
        if (record.level < list.back().level) {
            buy.child(1).GetComponent<platform::Text>()->text =
                _gameManager->FormatNumber(list[static_cast<std::size_t>(record.level)].price);
        } else {
            buy.SetActive(false);
            purchase.child(1).SetActive(true);
            row.child(6).child(3).SetActive(false);
        }
    }
    buy.GetComponent<platform::Button>()->interactable = canUpgrade;
    buy.GetComponent<platform::Image>()->SetAlpha(canUpgrade ? 1.0f : kUnaffordableAlpha);
}

// The money event is logged before the price is checked, so it counts clicks, including those the
// player cannot pay for.
void Upgrade::UpgradeStat(int index) {
    if (const Stat* stat = StatAt(index)) {
        if (!_isFree) FirebaseController::LogEvent(stat->moneyEvent);
        const int level =
            UpgradeStatAction(upgradeData->*stat->list, this->*stat->level, stat->key);
        // An unchanged level means nothing was bought. This has to run before the field is
        // overwritten, and before _isFree is cleared, since Celebrate reads it to choose the
        // button.
        if (level != this->*stat->level) Celebrate(index, stat->colour);
        this->*stat->level = level;
        playerControllerScript->*stat->playerLevel = level;
    }
    // Cleared even when no level was gained or the index was out of range; otherwise the next
    // money purchase would be free.
    _isFree = false;
    _gameManager->GenerateWeights(true);
}

// A burst over the row's button the level was bought with: its buy button, or its free button
// for an ad's level.
void Upgrade::Celebrate(int index, platform::Color colour) {
    platform::GameObject& row = gameObject().child(static_cast<std::size_t>(index));
    PurchaseBurst::Celebrate(_isFree ? row.child(6).child(3) : row.child(5).child(0), colour);
}

// A stat at its maximum level stays there: a free level granted by an ad asked for one level
// earlier would otherwise go past the end of the list, which every reader indexes by level.
int Upgrade::UpgradeStatAction(const std::vector<UpgradeData>& list, int level,
                               std::string_view key) {
    if (list.empty() || level >= list.back().level) return level;
    // A free level skips UpdateMoney altogether. Otherwise the price is passed as a negative
    // change, and a false result leaves the level and the saved state untouched.
    if (!_isFree &&
        !playerControllerScript->UpdateMoney(-list[static_cast<std::size_t>(level)].price)) {
        return level;
    }
    ++level;
    // Stored before GenerateData, which reads the level back from the store; the other way round
    // the rows would show the old level.
    services().store->SetInt(key, level);
    GenerateData();
    _gameManager->GetUpgradeAvailable();
    if (_gameManager->GetSettingVfx()) {
        _playerAudio->PlayOneShot(playerControllerScript->upgradeUnlockSound, 1.0f);
    }
    return level;
}

// The index is remembered because the ad's callback brings only a success flag.
void Upgrade::UpgradeStatFree(int index) {
    _upgradeIndex = index;
    const Stat* stat = StatAt(index);
    if (!stat) return;
    FirebaseController::LogEvent(stat->adEvent);
    if (AdsManager* ads = AdsManager::Ins()) {
        ads->ShowReward(stat->placement, RewardCallBack(*this, &Upgrade::UpgradeStatFreeCallBack));
    }
}

// The flag must be set before UpgradeStat, which grants the level without charge and then clears
// it.
void Upgrade::UpgradeStatFreeCallBack(bool success) {
    if (!success) return;
    _isFree = true;
    UpgradeStat(_upgradeIndex);
}
