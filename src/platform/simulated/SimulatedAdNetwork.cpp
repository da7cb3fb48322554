/*
 * Plays an ad network with timers and random draws. Init and the load calls add entries to one
 * list that Advance counts down; a finished entry is rolled against the fill rate, which sets that
 * unit's ready flag and emits an event. A show call spends the flag, may roll a failure, and
 * otherwise hands the ad to the screen, whose end callback emits the closing events. Flags change
 * at once while events wait in the queue, so a handler can see state newer than its event.
 * Interstitial and banner loads are refused until Init has run.
 */
#include "platform/simulated/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/services/MainThreadQueue.h"
#include "platform/services/Random.h"
#include "platform/simulated/SimulatedAdScreen.h"

namespace platform {

namespace {
constexpr const char* kNetworkName = "Simulated";
// A rewarded load that found no fill is tried again after this many load times.
constexpr double kRewardedRetryFactor = 5.0;
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings, Random& random,
                                       MainThreadQueue& queue, SimulatedAdScreen& screen)
    : settings_(settings), random_(random), queue_(queue), screen_(screen) {}

AdMediationNetwork::Subscription SimulatedAdNetwork::Subscribe(Handler handler) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later subscriber.
    handlers_.emplace_back(nextSubscription_, std::move(handler));
    return nextSubscription_++;
}

void SimulatedAdNetwork::Unsubscribe(Subscription subscription) {
    std::erase_if(handlers_, [&](auto& entry) { return entry.first == subscription; });
}

void SimulatedAdNetwork::Emit(AdEvent event) {
    queue_.Post([this, event = std::move(event)] {
        // The list is read when the task runs, not when the event was emitted, so whoever
        // subscribes in between still gets it. Because the loop walks a copy, a handler
        // unsubscribed by an earlier one still receives this event.
        auto handlers = handlers_;  // a handler may unsubscribe
        for (auto& [id, handler] : handlers) handler(event);
    });
}

AdInfo SimulatedAdNetwork::InfoFor(Unit unit, std::string_view placement) const {
    // Indexed by the value of Unit, so the order here must match the enum: Rewarded is 1 and gives
    // "rewarded_video".
    static constexpr const char* names[] = {"interstitial", "rewarded_video", "banner"};
    return {std::string(placement), names[static_cast<int>(unit)], kNetworkName};
}

AdEvent SimulatedAdNetwork::Event(AdEvent::Kind kind, Unit unit, std::string_view placement) const {
    AdEvent event{kind, InfoFor(unit, placement), {}, std::string(placement), {}};
    return event;
}

AdEvent SimulatedAdNetwork::Failure(AdEvent::Kind kind, Unit unit, int code,
                                    std::string description) const {
    AdEvent event = Event(kind, unit);
    event.error = {code, std::move(description)};
    return event;
}

void SimulatedAdNetwork::EmitImpression(Unit unit, std::string_view placement) {
    AdEvent event = Event(AdEvent::Kind::ImpressionDataReady, unit, placement);
    event.impression = {event.info.adUnit, std::string(placement), kNetworkName, 0.0, {}};
    event.impression.allData = "{\"adUnit\":\"" + event.info.adUnit + "\",\"placement\":\"" +
                               std::string(placement) + "\",\"network\":\"" + kNetworkName +
                               "\",\"revenue\":0}";
    Emit(event);
}

bool SimulatedAdNetwork::Roll(double chance) {
    // With a chance of 0.25 a draw of 0.2 succeeds and one of 0.25 does not, as the comparison is
    // strict.
    return random_.Range(0.0f, 1.0f) < chance;
}

void SimulatedAdNetwork::Init(std::string_view /*appKey*/) {
    if (initialized_) return;
    initialized_ = true;
    Emit(Event(AdEvent::Kind::InitializationCompleted, Unit::Rewarded));
    // Rewarded ads have no load call of their own: this first load, the retry in FinishLoad and
    // the reload in ShowRewardedVideo keep them coming.
    StartLoad(Unit::Rewarded);
}

bool SimulatedAdNetwork::Loading(Unit unit) const {
    return std::any_of(loads_.begin(), loads_.end(), [&](const Load& l) { return l.unit == unit; });
}

void SimulatedAdNetwork::StartLoad(Unit unit) {
    // Keeps at most one load per unit; a repeated request joins the running one without restarting
    // its timer.
    if (!Loading(unit)) loads_.push_back({unit, settings_.loadSeconds});
}

void SimulatedAdNetwork::LoadInterstitial() {
    if (!initialized_) {
        Emit(Failure(AdEvent::Kind::InterstitialLoadFailed, Unit::Interstitial, 510,
                     "Network not initialised"));
        return;
    }
    // An ad already in hand is announced again instead of loaded anew, so the caller still gets an
    // answer.
    if (interstitialReady_) {
        Emit(Event(AdEvent::Kind::InterstitialReady, Unit::Interstitial));
        return;
    }
    StartLoad(Unit::Interstitial);
}

void SimulatedAdNetwork::LoadBanner(BannerSize, BannerPosition) {
    if (!initialized_) {
        Emit(
            Failure(AdEvent::Kind::BannerLoadFailed, Unit::Banner, 510, "Network not initialised"));
        return;
    }
    StartLoad(Unit::Banner);
}

void SimulatedAdNetwork::DestroyBanner() {
    bannerLoaded_ = false;
    // A load left running would set bannerLoaded_ again when it finished and bring the destroyed
    // banner back.
    std::erase_if(loads_, [](const Load& l) { return l.unit == Unit::Banner; });
}

void SimulatedAdNetwork::Advance(double seconds) {
    // Called every frame; most frames nothing is loading.
    if (paused_ || loads_.empty()) return;
    std::vector<Unit> finished;
    for (Load& load : loads_) {
        load.remaining -= seconds;
        if (load.remaining <= 0.0) finished.push_back(load.unit);
    }
    // Finished loads leave the list before FinishLoad runs, since an unfilled rewarded load pushes
    // its retry onto loads_, which could invalidate the loop above.
    std::erase_if(loads_, [](const Load& l) { return l.remaining <= 0.0; });
    for (Unit unit : finished) FinishLoad(unit);
}

void SimulatedAdNetwork::FinishLoad(Unit unit) {
    const bool filled = Roll(settings_.fillRate);
    switch (unit) {
        case Unit::Interstitial:
            interstitialReady_ = filled;
            Emit(filled ? Event(AdEvent::Kind::InterstitialReady, unit)
                        : Failure(AdEvent::Kind::InterstitialLoadFailed, unit, 509, "No fill"));
            break;
        case Unit::Rewarded:
            rewardedAvailable_ = filled;
            Emit(Event(
                filled ? AdEvent::Kind::RewardedAvailable : AdEvent::Kind::RewardedUnavailable,
                unit));
            // With loadSeconds at 2 the next try comes after 10 seconds. It is rolled afresh and
            // repeats until one fills.
            if (!filled) loads_.push_back({unit, settings_.loadSeconds * kRewardedRetryFactor});
            break;
        case Unit::Banner:
            bannerLoaded_ = filled;
            Emit(filled ? Event(AdEvent::Kind::BannerLoaded, unit)
                        : Failure(AdEvent::Kind::BannerLoadFailed, unit, 606, "No fill"));
            break;
    }
}

void SimulatedAdNetwork::ShowInterstitial(std::string_view placement) {
    const Unit unit = Unit::Interstitial;
    // The screen holds one ad at a time. A refusal here leaves the ready flag alone, so the loaded
    // ad can be shown later.
    if (!interstitialReady_ || screen_.showing()) {
        Emit(Failure(AdEvent::Kind::InterstitialShowFailed, unit, 509, "No ads to show"));
        return;
    }
    // Spent before the roll, so a failed show uses up the ad too; the caller has to call
    // LoadInterstitial for another.
    interstitialReady_ = false;
    if (Roll(settings_.showFailRate)) {
        Emit(Failure(AdEvent::Kind::InterstitialShowFailed, unit, 520, "Show failed"));
        return;
    }
    Emit(Event(AdEvent::Kind::InterstitialOpened, unit, placement));
    Emit(Event(AdEvent::Kind::InterstitialShowSucceeded, unit, placement));
    EmitImpression(unit, placement);
    // The placement is copied into the callback because the view may no longer be valid when the
    // ad ends.
    screen_.Present("Interstitial", settings_.adSeconds, [this, p = std::string(placement)](bool) {
        Emit(Event(AdEvent::Kind::InterstitialClosed, unit, p));
    });
}

void SimulatedAdNetwork::ShowRewardedVideo(std::string_view placement) {
    const Unit unit = Unit::Rewarded;
    if (!rewardedAvailable_ || screen_.showing()) {
        Emit(Failure(AdEvent::Kind::RewardedShowFailed, unit, 509, "No ads to show"));
        return;
    }
    rewardedAvailable_ = false;
    Emit(Event(AdEvent::Kind::RewardedUnavailable, unit));
    // The next ad starts loading as this one is spent, before the roll, so a failed show is also
    // followed by a new load.
    StartLoad(unit);
    if (Roll(settings_.showFailRate)) {
        Emit(Failure(AdEvent::Kind::RewardedShowFailed, unit, 520, "Show failed"));
        return;
    }
    Emit(Event(AdEvent::Kind::RewardedOpened, unit, placement));
    EmitImpression(unit, placement);
    screen_.Present("Rewarded video", settings_.adSeconds,
                    [this, p = std::string(placement)](bool rewardEarned) {
                        // The reward is emitted ahead of the close; a skipped ad emits only the
                        // close.
                        if (rewardEarned) Emit(Event(AdEvent::Kind::RewardedRewarded, unit, p));
                        Emit(Event(AdEvent::Kind::RewardedClosed, unit, p));
                    });
}

}  // namespace platform
