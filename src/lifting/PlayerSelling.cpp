// Selling strength for money: the plain sale, the boosted sale for a rewarded ad with its
// x5 → x2 → x3 → x10 offer cycle, and the general money change purchases pay through.
#include <array>
#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardCallBack.h"
#include "lifting/Money.h"
#include "lifting/MoneyPooler.h"
#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Material.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

namespace {

constexpr std::string_view kMoneyKey = "money";
constexpr std::string_view kCurrentStrengthKey = "currentStrength";
constexpr int kMoneyPickups = 10;
constexpr float kMoneyPickupSpacing = 0.1f;

using Placement = Consts::AdsPlacement;
using Event = Consts::FireBaseEvent;

// One offer of the boosted-sell button, and the offer that follows it.
struct SellingOffer {
    int multiplier;
    std::string_view placement;
    std::string_view openEvent;
    int next;
};

// The offers form a closed ring: every next must be the multiplier of a row, because
// GetNextSellingBoost relies on that lookup succeeding. A new offer needs its own row and a row
// that leads to it.
constexpr std::array<SellingOffer, 4> kSellingOffers{{
    {5, Placement::X5SellingBoost, Event::OpenVideoRewardX5Selling, 2},
    {2, Placement::X2SellingBoost, Event::OpenVideoRewardX2Selling, 3},
    {3, Placement::X3SellingBoost, Event::OpenVideoRewardX3Selling, 10},
    {10, Placement::X10SellingBoost, Event::OpenVideoRewardX10Selling, 5},
}};

const SellingOffer* OfferOfMultiplier(int multiplier) {
    for (const SellingOffer& offer : kSellingOffers) {
        if (offer.multiplier == multiplier) return &offer;
    }
    return nullptr;
}

const SellingOffer* OfferOfPlacement(std::string_view placement) {
    for (const SellingOffer& offer : kSellingOffers) {
        if (offer.placement == placement) return &offer;
    }
    return nullptr;
}

}  // namespace

// Sells the whole strength at once: 120 strength at multiply 5 adds 600 to money and leaves
// strength at 0. With nothing to sell the money stays the same, but the rest of the reset still
// runs.
void PlayerController::ExchangeStrength(int multiply) {
    platform::SavedStateStore& store = *services().store;
    if (currentStrength > 0.0f) FirebaseController::LogEvent(Event::ReceiveMoney);

    money = money + currentStrength * static_cast<float>(multiply);
    store.SetFloat(kMoneyKey, money);
    moneyText->text = gameManager->FormatNumber(money);

    gameManager->GetUpgradeAvailable();
    gameManager->GenerateWeights(true);

    // Tested before the strength is cleared below; an empty sale plays no pickups and no sound.
    if (currentStrength > 0.0f) {
        StartCoroutine(MoneyEffect());
        if (gameManager->GetSettingVfx()) _playerAudio->PlayOneShot(exchangeMoneySound, 1.0f);
    }

    currentStrength = 0.0f;
    store.SetFloat(kCurrentStrengthKey, 0.0f);
    strengthText->text = gameManager->FormatNumber(0.0f);

    // Shown before Scale, which hides it again when the marker stands at or above the high score;
    // the reverse order would undo that.
    scoreBox->SetActive(true);
    Scale();
    score = 0.0f;
    countScore = false;
    ++countUpSale_;
    scoreText->text = HeightText(HeightOf(0.0f));
    // HighScore hides this text on a new record, so a sale brings it back.
    scoreText->gameObject().SetActive(true);
    // Scale took the exposure from the score before the sale, so the full sky is set afterwards.
    skyBox->SetFloat("_Exposure", 1.0f);

    // The boosted offers multiply by at least 2, which tells them from the plain sale; that one
    // leaves the current offer and its button alone.
    if (multiply >= 2) {
        sellingBoost->SetActive(false);
        StartCoroutine(GetNextSellingBoost());
    } else {
        FirebaseController::LogEvent(Event::ClickSell);
    }
}

void PlayerController::SellingBoost() {
    const SellingOffer* offer = OfferOfPlacement(sellingBoostAdsPlacement);
    if (offer) FirebaseController::LogEvent(offer->openEvent);

    AdsManager* ads = AdsManager::Ins();
    if (!ads) return;
    // An empty placement falls back to the x5 one, matching the initial value of
    // currentSellingBoost.
    const std::string_view placement =
        sellingBoostAdsPlacement.empty() ? Placement::X5SellingBoost : sellingBoostAdsPlacement;
    ads->ShowReward(placement, RewardCallBack(*this, &PlayerController::SellingBoostCallBack));
}

// Strength and multiplier are read when the ad reports back, not when it opens; a failed ad
// changes nothing and keeps the offer.
void PlayerController::SellingBoostCallBack(bool success) {
    if (success) ExchangeStrength(currentSellingBoost);
}

// A purchase passes a negative amount: with 50 money, -50 succeeds and leaves 0, while -80 returns
// false with nothing changed or saved.
bool PlayerController::UpdateMoney(float amount) {
    const float updated = money + amount;
    if (updated < 0.0f) return false;
    money = updated;
    services().store->SetFloat(kMoneyKey, money);
    moneyText->text = gameManager->FormatNumber(money);
    gameManager->GenerateWeights(true);
    gameManager->GetUpgradeAvailable();
    return true;
}

platform::Routine PlayerController::MoneyEffect() {
    for (int i = 0; i < kMoneyPickups; ++i) {
        // The first pickup starts at once, so the tenth follows after about 0.9 seconds.
        if (i > 0) co_await platform::WaitForSeconds(kMoneyPickupSpacing);
        // A pickup the pool cannot supply is skipped; the sale itself is already done.
        platform::GameObject* pickup = nullptr;
        MoneyPooler* pool = MoneyPooler::SharedInstance();
        if (pool && pool->GetPooledObject(pickup)) {
            if (auto* flight = pickup->GetComponent<Money>()) flight->DoAction(*gameManager);
        }
    }
}

platform::Routine PlayerController::GetNextSellingBoost() {
    co_await platform::WaitForSeconds(sellingBoostCountdown);
    if (const SellingOffer* offer = OfferOfMultiplier(currentSellingBoost)) {
        const SellingOffer& next = *OfferOfMultiplier(offer->next);
        // Multiplier and placement change together, so the ad requested belongs to the multiplier
        // that SellingBoostCallBack pays out.
        currentSellingBoost = next.multiplier;
        sellingBoostAdsPlacement = next.placement;
    }
    if (auto* label = sellingBoost->GetComponentInChildren<platform::Text>(true)) {
        label->text = std::to_string(currentSellingBoost) + "x SELL";
    }
    sellingBoost->SetActive(true);
}
