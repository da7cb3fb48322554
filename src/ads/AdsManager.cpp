/*
 * Passes the game's ad requests to the network wrappers and decides, from focus changes, when a
 * return earns an app-open ad. The two halves meet in the saved store: a rewarded or interstitial
 * request raises a flag, a focus loss saves the time, and the next focus gain reads both and then
 * clears the flag. Both manager pointers must be set before a request comes.
 */
#include "ads/AdsManager.h"

#include <utility>

#include "ads/AdmobManager.h"
#include "ads/IronSourceManager.h"
#include "model/Consts.h"
#include "platform/services/Services.h"
#include "platform/services/Timestamp.h"
#include "platform/services/WallClock.h"
#include "platform/store/SavedStateStore.h"
#include "services/FirebaseController.h"

namespace {
constexpr std::string_view kShowReward = "showReward";
constexpr std::string_view kNotFocusedAt = "notFocusedAt";
// An absence must last longer than this to earn an app-open ad on return.
constexpr double kAppOpenAbsenceSeconds = 10.0;
}  // namespace

void AdsManager::ShowReward(std::string_view adsPlacement,
                            std::function<void(bool)> onReceivedReward) {
    FirebaseController::LogEvent(Consts::FireBaseEvent::OpenVideoReward);
    // Raised before the ad opens, because a full-screen ad may take the focus itself, and the
    // return from it must not earn a second ad.
    services().store->SetInt(kShowReward, 1);
    ironSourceManager->ShowRewardedAd(adsPlacement, std::move(onReceivedReward));
}

void AdsManager::ShowInterstitial(std::string_view adsPlacement,
                                  std::function<void()> onShowCompleted) {
    FirebaseController::LogEvent(Consts::FireBaseEvent::CallInterstitial);
    services().store->SetInt(kShowReward, 1);
    ironSourceManager->ShowInterstitial(adsPlacement, std::move(onShowCompleted));
}

void AdsManager::ShowBanner() {
    ironSourceManager->ToggleBannerVisibility();
}

void AdsManager::ShowAppOpenAd() {
    admobManager->ShowAOA();
}

void AdsManager::ShowRewardedInterstitial() {}

void AdsManager::OnApplicationFocus(bool focus) {
    // The engine's first report comes with the app's start, not from a return.
    if (firstTime) {
        firstTime = false;
        return;
    }
    auto& store = *services().store;
    if (focus) {
        auto leftAt = platform::ParseTimestamp(store.GetString(kNotFocusedAt, ""));
        if (leftAt) {
            auto now = services().clock->LocalNow();
            // The first test drops a stamp that lies ahead of now, as when the device's clock was
            // set back. Exactly 10 seconds away is still too short; 11 is enough.
            if (now > *leftAt && platform::SecondsBetween(*leftAt, now) > kAppOpenAbsenceSeconds &&
                store.GetInt(kShowReward, 0) == 0) {
                admobManager->ShowAOA();
            }
        }
        engine().clock().SetTimeScale(1.0f);
        // Cleared only after the test above has read it.
        store.SetInt(kShowReward, 0);
    } else {
        engine().clock().SetTimeScale(0.0f);
        store.SetString(kNotFocusedAt, platform::FormatTimestamp(services().clock->LocalNow()));
    }
}
