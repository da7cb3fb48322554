/*
 * Turns ad requests into network calls, and the network's later events back into callback runs.
 * OnEnable subscribes HandleEvent, Start initializes the network and asks for the first
 * interstitial, and OnDestroy ends the subscription. A request queues its callback and then shows
 * an ad; the outcome arrives as an event that empties the matching list. When no ad is ready the
 * list is emptied at once, so the caller is not left waiting. Interstitials are loaded again after
 * a close or a failed show, and after a growing delay when a load fails.
 */
#include "ads/IronSourceManager.h"

#include <algorithm>
#include <utility>

#include "model/Consts.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "services/FirebaseController.h"
#include "services/SecretSetting.h"

using platform::AdEvent;

// Indexed by the number of load failures in a row; RetryToLoadInterstitial keeps the index within
// these six entries.
IronSourceManager::IronSourceManager() : interstitialRetryDelay{0, 5, 8, 16, 32, 64} {}

platform::AdMediationNetwork& IronSourceManager::network() const {
    return *services().adNetwork;
}

void IronSourceManager::Info(const std::string& line) const {
    services().log->Info(line);
}

void IronSourceManager::OnEnable() {
    // Subscribed once: a second subscription would handle every event twice.
    if (subscription_ != 0) return;
    // The handler holds a bare this, so the subscription must end before the object does.
    subscription_ = network().Subscribe([this](const AdEvent& event) { HandleEvent(event); });
}

void IronSourceManager::OnDestroy() {
    // The network outlives this wrapper; it must not call into a destroyed one.
    if (subscription_ != 0) network().Unsubscribe(std::exchange(subscription_, 0));
}

void IronSourceManager::Start() {
    auto appKey = SecretSetting::Read(services(), SecretSetting::AdsAppKey);
    // With no key, Start stops before Init, and the first interstitial load is not asked for
    // either.
    if (!appKey) return;
    Info("iS > Validating the integration");
    network().ValidateIntegration();
    Info("iS > Plugin version " + network().PluginVersion());
    Info("iS > Initializing");
    network().Init(*appKey);
    LoadInterstitial();
}

void IronSourceManager::OnApplicationPause(bool isPaused) {
    Info(std::string("iS > Application paused: ") + (isPaused ? "True" : "False"));
    network().OnApplicationPause(isPaused);
}

void IronSourceManager::ShowRewardedAd(std::string_view adsPlacement,
                                       std::function<void(bool)> onShowCompleted) {
    // Queued before the show call, so the callback is in place even if the network reports the
    // outcome during that call. An empty function is left out because RunRewardFinish calls each
    // entry, and calling an empty std::function throws.
    if (onShowCompleted) OnRewardFinish.push_back(std::move(onShowCompleted));
    if (network().IsRewardedVideoAvailable()) {
        network().ShowRewardedVideo(adsPlacement);
        return;
    }
    Info("iS > Rewarded > Not ready");
    // Answers the whole list, so an earlier request still waiting for its outcome gets false here
    // too.
    RunRewardFinish(false);
}

void IronSourceManager::ShowInterstitial(std::string_view adsPlacement,
                                         std::function<void()> onShowCompleted) {
    if (onShowCompleted) OnInterFinish.push_back(std::move(onShowCompleted));
    if (network().IsInterstitialReady()) {
        network().ShowInterstitial(adsPlacement);
        return;
    }
    Info("iS > Interstitial > Not ready");
    // The callback means that the game may go on, not that an ad was seen.
    RunInterFinish();
}

void IronSourceManager::ToggleBannerVisibility() {
    if (isBannerShowing) {
        Info("iS > Banner > DestroyBanner");
        network().DestroyBanner();
    } else {
        Info("iS > Banner > LoadBanner");
        network().LoadBanner(platform::BannerSize::Standard, platform::BannerPosition::Bottom);
    }
    // Records what was last asked for, not what the network reports; the banner events in
    // HandleEvent leave it alone.
    isBannerShowing = !isBannerShowing;
}

void IronSourceManager::LoadInterstitial() {
    Info("iS > Interstitial > Loading...");
    network().LoadInterstitial();
}

void IronSourceManager::RetryToLoadInterstitial() {
    // Raised before the lookup, so the first failure waits 5 seconds, not 0. The next ones wait 8,
    // 16, 32 and 64; from the sixth on, min holds the index at 5 and the wait stays at 64.
    ++interstitialRetryAttempt;
    const int last = static_cast<int>(interstitialRetryDelay.size()) - 1;
    const int delay = interstitialRetryDelay[std::min(interstitialRetryAttempt, last)];
    Invoke([this] { LoadInterstitial(); }, static_cast<float>(delay));
}

// Gives one result to all waiting requests and forgets them: with two queued, one reward event
// runs both with true, and a second event finds the list empty.
void IronSourceManager::RunRewardFinish(bool rewarded) {
    // A callback may ask for the next ad; it must land in a fresh list.
    auto callbacks = std::exchange(OnRewardFinish, {});
    for (auto& callback : callbacks) callback(rewarded);
}

void IronSourceManager::RunInterFinish() {
    // Swapped out first because a callback that adds to the list while it is being walked could
    // move its storage and break the loop.
    auto callbacks = std::exchange(OnInterFinish, {});
    for (auto& callback : callbacks) callback();
}

void IronSourceManager::HandleEvent(const AdEvent& event) {
    const std::string info = event.info.ToString();
    const std::string error = event.error.ToString();
    switch (event.kind) {
        case AdEvent::Kind::InitializationCompleted:
            Info("iS > Initialization completed");
            break;
        case AdEvent::Kind::RewardedOpened:
            Info("iS > Rewarded > Opened. AdInfo " + info);
            break;
        // Runs no callback: true comes from the reward event, and an ad closed without one leaves
        // its request queued for a later outcome.
        case AdEvent::Kind::RewardedClosed:
            Info("iS > Rewarded > Closed. AdInfo " + info);
            break;
        case AdEvent::Kind::RewardedAvailable:
            FirebaseController::LogEvent(Consts::FireBaseEvent::RewardedVideoOnAdAvailable);
            Info("iS > Rewarded > Available. AdInfo " + info);
            break;
        case AdEvent::Kind::RewardedUnavailable:
            Info("iS > Rewarded > Unavailable.");
            break;
        case AdEvent::Kind::RewardedShowFailed:
            RunRewardFinish(false);
            Info("iS > Rewarded > Show failed. Error" + error + "And AdInfo " + info);
            break;
        case AdEvent::Kind::RewardedRewarded:
            RunRewardFinish(true);
            Info("iS > Rewarded > Received. Placement" + event.placement + "And AdInfo " + info);
            break;
        case AdEvent::Kind::RewardedClicked:
            Info("iS > Rewarded > Clicked. Placement" + event.placement + "And AdInfo " + info);
            break;
        case AdEvent::Kind::InterstitialReady:
            FirebaseController::LogEvent(Consts::FireBaseEvent::InterstitialOnAdReadyEvent);
            Info("iS > Interstitial > Loaded. AdInfo " + info);
            // A successful load ends the row of failures, so the next failure waits 5 seconds
            // again.
            interstitialRetryAttempt = 0;
            break;
        case AdEvent::Kind::InterstitialLoadFailed:
            Info("iS > Interstitial > Load failed. Error " + error);
            // Closes a loop of failure, delay, load and next event, which goes on until a load
            // succeeds.
            RetryToLoadInterstitial();
            break;
        case AdEvent::Kind::InterstitialOpened:
            Info("iS > Interstitial > Opened. AdInfo " + info);
            break;
        case AdEvent::Kind::InterstitialClicked:
            Info("iS > Interstitial > Clicked. AdInfo " + info);
            break;
        case AdEvent::Kind::InterstitialShowSucceeded:
            Info("iS > Interstitial > Show succeeded. AdInfo " + info);
            break;
        case AdEvent::Kind::InterstitialShowFailed:
            // A failed show must release the waiting callers as a close does, or they would be
            // held until some later interstitial.
            RunInterFinish();
            Info("iS > Interstitial > Show failed. Error " + error + " And AdInfo " + info);
            LoadInterstitial();
            break;
        case AdEvent::Kind::InterstitialClosed:
            RunInterFinish();
            Info("iS > Interstitial > Closed. AdInfo " + info);
            // The ad just shown is used up, so the next one is requested now to have time to load
            // before it is wanted.
            LoadInterstitial();
            break;
        case AdEvent::Kind::BannerLoaded:
            Info("iS > Banner > Loaded. AdInfo " + info);
            break;
        case AdEvent::Kind::BannerLoadFailed:
            Info("iS > Banner > Load failed. Error " + error);
            break;
        case AdEvent::Kind::BannerClicked:
            Info("iS > Banner > Clicked. AdInfo " + info);
            break;
        case AdEvent::Kind::BannerScreenPresented:
            Info("iS > Banner > Presented. AdInfo " + info);
            break;
        case AdEvent::Kind::BannerScreenDismissed:
            Info("iS > Banner > Dismissed. AdInfo " + info);
            break;
        case AdEvent::Kind::BannerLeftApplication:
            Info("iS > Banner > Left application. AdInfo " + info);
            break;
        case AdEvent::Kind::ImpressionRecorded:
        case AdEvent::Kind::ImpressionDataReady:
            Info("Impression: " + event.impression.ToString());
            Info("Impression data: " + event.impression.allData);
            break;
    }
}
