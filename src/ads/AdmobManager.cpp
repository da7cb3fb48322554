/*
 * Keeps one app-open ad loaded and shows the first one by itself if it arrives while the loading
 * scene is active. Start initializes the network and then LoadAOA requests the ad unit at the
 * current index. OnLoaded either moves to the next unit and loads again or stores the ad and hooks
 * up its events. Closing an ad, or failing to open it, leads back to LoadAOA, so the cycle runs
 * until the component is destroyed.
 */
#include "ads/AdmobManager.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace {
// The app-open network's published test unit for app-open ads.
constexpr const char* kTestAppOpenUnitId = "ca-app-pub-3940256099942544/9257395921";
constexpr const char* kLoadingScene = "Loading Scene";
}  // namespace

AdmobManager::AdmobManager() : appOpenAdUnitIds{kTestAppOpenUnitId} {}

void AdmobManager::Info(const std::string& line) const {
    services().log->Info(line);
}

void AdmobManager::Start() {
    // Network callbacks hold only a weak reference to this token, so one that arrives after
    // OnDestroy has reset it does nothing instead of using a dead this.
    std::weak_ptr<bool> alive = alive_;
    services().appOpenNetwork->Initialize([this, alive] {
        if (alive.lock()) LoadAOA();
    });
}

void AdmobManager::OnDestroy() {
    alive_.reset();
    // The ad's handlers capture this without the token, so they are cleared here in case the ad
    // outlives the component.
    if (appOpenAd) appOpenAd->SetEvents({});
}

bool AdmobManager::IsAOAAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd();
}

void AdmobManager::ShowAOA() {
    if (IsAOAAvailable()) {
        appOpenAd->Show();
    } else {
        Info("Admob > AppOpenAd > Not ready");
    }
}

// The member is emptied first, so IsAOAAvailable is false until the next load succeeds.
void AdmobManager::LoadAOA() {
    // A destroyed ad sends no more events.
    if (appOpenAd) std::exchange(appOpenAd, nullptr)->Destroy();
    const std::string unitId = appOpenAdUnitIds[appOpenAdIndex];
    Info(fmt::format("Admob > AppOpenAd > Loading tier {0} - ID: {1}", appOpenAdIndex, unitId));
    std::weak_ptr<bool> alive = alive_;
    services().appOpenNetwork->Load(unitId,
                                    [this, alive, unitId](std::shared_ptr<platform::AppOpenAd> ad,
                                                          const platform::AppOpenAdError* error) {
                                        if (alive.lock()) OnLoaded(unitId, std::move(ad), error);
                                    });
}

void AdmobManager::OnLoaded(const std::string& unitId, std::shared_ptr<platform::AppOpenAd> ad,
                            const platform::AppOpenAdError* error) {
    if (error != nullptr || !ad) {
        services().log->Info(
            fmt::format("Admob > AppOpenAd > Load failed tier {0} - ID: {1}. Error: {2}",
                        appOpenAdIndex, unitId, error ? error->message : std::string()));
        // The index wraps past the last unit: three units go 0, 1, 2, 0, while a single one is
        // requested again. A successful load leaves the index alone, so the next request starts at
        // the unit that last delivered.
        ++appOpenAdIndex;
        if (appOpenAdIndex >= static_cast<int>(appOpenAdUnitIds.size())) appOpenAdIndex = 0;
        LoadAOA();
        return;
    }
    Info(fmt::format("Admob > AppOpenAd > Loaded tier {0} - ID: {1}", appOpenAdIndex, unitId));
    appOpenAd = std::move(ad);
    // Handlers go on before ShowAOA below, so that the events of this first showing reach them.
    RegisterEventHandlers(*appOpenAd);
    if (isFirstShowAOA) return;
    if (engine().activeSceneName() == kLoadingScene) {
        Info("Admob > AppOpenAd > First time show AOA");
        ShowAOA();
    } else {
        Info("Admob > AppOpenAd > AOA loaded but not on LoadingScene");
    }
    // Set even when the ad came too late for the loading scene; later loads then wait for a
    // ShowAOA call.
    isFirstShowAOA = true;
}

void AdmobManager::RegisterEventHandlers(platform::AppOpenAd& ad) {
    platform::AppOpenAd::Events events;
    events.paid = [this](std::int64_t value, const std::string& currency) {
        Info(fmt::format("Admob > AppOpenAd > Paid {0} {1}.", value, currency));
    };
    events.impressionRecorded = [this] { Info("Admob > AppOpenAd > Recorded an impression."); };
    events.clicked = [this] { Info("Admob > AppOpenAd > Clicked."); };
    events.fullScreenOpened = [this] { Info("Admob > AppOpenAd > Opened."); };
    events.fullScreenClosed = [this] {
        Info("Admob > AppOpenAd > Closed.");
        LoadAOA();
    };
    events.fullScreenFailed = [this](const platform::AppOpenAdError& error) {
        services().log->Error("Admob > AppOpenAd > Open failed. Error : " + error.ToString());
        LoadAOA();
    };
    ad.SetEvents(std::move(events));
}
