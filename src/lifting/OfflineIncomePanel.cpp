/*
 * Shows the offline credit on a card and, after a rewarded ad, adds the same amount to the
 * player's strength a second time. Show stores the credit and opens the card for one doubling;
 * DoubleByAd asks for the ad, and its result reaches DoubleByAdCallBack, which pays out and saves.
 */
#include "lifting/OfflineIncomePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ads/AdsManager.h"
#include "lifting/PlayerController.h"
#include "model/FormatNumber.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "services/FirebaseController.h"
#include "shell/GameManager.h"

void OfflineIncomePanel::Show(double secondsAway, float credit, const platform::Culture& culture) {
    // Written as a negation so that a credit that is not a number is refused too.
    if (secondsAway < kMinimumAwaySeconds || !(credit > 0.0f)) return;
    credit_ = credit;
    doubled_ = false;
    if (awayText) awayText->text = "while away for " + FormatDuration(secondsAway);
    if (creditText) creditText->text = "+" + FormatNumber(credit, culture);
    if (doubleButton) doubleButton->SetActive(true);
    gameObject().SetActive(true);
}

void OfflineIncomePanel::Close() {
    gameObject().SetActive(false);
}

void OfflineIncomePanel::DoubleByAd() {
    if (doubled_) return;
    // Logged before the ad is asked for, so it counts presses, not rewards.
    FirebaseController::LogEvent(kDoubleOpenEvent);
    AdsManager* ads = AdsManager::Ins();
    if (!ads) return;
    // The result may come after this scene is gone: look the panel up again by its object.
    platform::Engine& appEngine = engine();
    const platform::ObjectRef self = gameObject().ref();
    ads->ShowReward(kDoublePlacement, [&appEngine, self](bool success) {
        if (platform::GameObject* object = appEngine.Resolve(self)) {
            if (auto* panel = object->GetComponent<OfflineIncomePanel>()) {
                panel->DoubleByAdCallBack(success);
            }
        }
    });
}

void OfflineIncomePanel::DoubleByAdCallBack(bool success) {
    // A skipped ad's callback may come back with a later ad's reward: one doubling per card.
    if (!success || doubled_ || !player) return;
    doubled_ = true;
    player->currentStrength = player->currentStrength + credit_;
    // Saved at once, so the doubled credit does not wait for the next lift to be stored.
    services().store->SetFloat("currentStrength", player->currentStrength);
    player->strengthText->text = player->gameManager->FormatNumber(player->currentStrength);
    player->HighScore(false);
    player->Scale();
    // The card shows both credits together: 50 becomes "+100".
    if (creditText) creditText->text = "+" + player->gameManager->FormatNumber(credit_ * 2.0f);
    if (doubleButton) doubleButton->SetActive(false);
}

// Shows at most two units and drops the rest without rounding. 8040 s gives 2 hours and 840 s
// over, so "2 h 14 min"; 277200 s gives "3 d 5 h". A zero second unit is left out, and a negative
// time reads "0 s".
std::string OfflineIncomePanel::FormatDuration(double seconds) {
    const auto total = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0)));
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total % 86400 / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    if (days > 0) {
        return std::to_string(days) + " d" + (hours > 0 ? " " + std::to_string(hours) + " h" : "");
    }
    if (hours > 0) {
        return std::to_string(hours) + " h" +
               (minutes > 0 ? " " + std::to_string(minutes) + " min" : "");
    }
    if (minutes > 0) return std::to_string(minutes) + " min";
    return std::to_string(total) + " s";
}
