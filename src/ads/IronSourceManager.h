#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/AdMediationNetwork.h"

// The wrapper around the ad-mediation network: keeps one interstitial loaded, shows
// interstitial and rewarded ads under a placement, toggles the banner, and turns the network's
// events into the single callback each request waits for.
class IronSourceManager : public platform::Component {
  public:
    IronSourceManager();

    bool isBannerShowing = false;
    // Seconds to wait before reloading after consecutive interstitial load failures.
    std::array<int, 6> interstitialRetryDelay;
    int interstitialRetryAttempt = 0;
    std::vector<std::function<void()>> OnInterFinish;
    std::vector<std::function<void(bool)>> OnRewardFinish;

    void ShowRewardedAd(std::string_view adsPlacement, std::function<void(bool)> onShowCompleted);
    void ShowInterstitial(std::string_view adsPlacement, std::function<void()> onShowCompleted);
    void ToggleBannerVisibility();
    void LoadInterstitial();
    void RetryToLoadInterstitial();

    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

  private:
    [[nodiscard]] platform::AdMediationNetwork& network() const;
    void Info(const std::string& line) const;
    void HandleEvent(const platform::AdEvent& event);
    void RunRewardFinish(bool rewarded);
    void RunInterFinish();

    platform::AdMediationNetwork::Subscription subscription_ = 0;
};
