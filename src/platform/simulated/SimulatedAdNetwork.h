#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdMediationNetwork.h"
#include "platform/simulated/SimulatedAdSettings.h"

namespace platform {

class MainThreadQueue;
class Random;
class SimulatedAdScreen;

// An ad-mediation network that serves house ads: loads fill by the fill rate after the load
// time, shows take over the screen, and every event reaches subscribers from the main-loop
// queue. It keeps a rewarded ad available by itself, as the real networks do.
class SimulatedAdNetwork final : public AdMediationNetwork {
  public:
    SimulatedAdNetwork(SimulatedAdSettings settings, Random& random, MainThreadQueue& queue,
                       SimulatedAdScreen& screen);

    Subscription Subscribe(Handler handler) override;
    void Unsubscribe(Subscription subscription) override;

    void ValidateIntegration() override {}
    [[nodiscard]] std::string PluginVersion() const override { return "Simulated 1.0"; }
    void Init(std::string_view appKey) override;
    void LoadInterstitial() override;
    [[nodiscard]] bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial(std::string_view placement) override;
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo(std::string_view placement) override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DestroyBanner() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    // Runs the load timers by real (unscaled) seconds.
    void Advance(double seconds);
    [[nodiscard]] bool bannerLoaded() const { return bannerLoaded_; }

  private:
    enum class Unit { Interstitial, Rewarded, Banner };
    struct Load {
        Unit unit;
        double remaining;
    };

    void StartLoad(Unit unit);
    [[nodiscard]] bool Loading(Unit unit) const;
    void FinishLoad(Unit unit);
    bool Roll(double chance);
    [[nodiscard]] AdInfo InfoFor(Unit unit, std::string_view placement = {}) const;
    [[nodiscard]] AdEvent Event(AdEvent::Kind kind, Unit unit,
                                std::string_view placement = {}) const;
    [[nodiscard]] AdEvent Failure(AdEvent::Kind kind, Unit unit, int code,
                                  std::string description) const;
    void Emit(AdEvent event);
    void EmitImpression(Unit unit, std::string_view placement);

    SimulatedAdSettings settings_;
    Random& random_;
    MainThreadQueue& queue_;
    SimulatedAdScreen& screen_;
    std::vector<std::pair<Subscription, Handler>> handlers_;
    Subscription nextSubscription_ = 1;
    std::vector<Load> loads_;
    bool initialized_ = false;
    bool paused_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    bool bannerLoaded_ = false;
};

}  // namespace platform
