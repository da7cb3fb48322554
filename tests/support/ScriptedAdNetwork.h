#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdMediationNetwork.h"

// An ad-mediation network under the test's control: it records every call by name (with the
// placement for shows), answers readiness from fields the test sets, and delivers an event
// only when the test fires it.
class ScriptedAdNetwork final : public platform::AdMediationNetwork {
  public:
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    std::vector<std::string> calls;

    Subscription Subscribe(Handler handler) override;
    void Unsubscribe(Subscription subscription) override;

    void ValidateIntegration() override { calls.push_back("ValidateIntegration"); }
    [[nodiscard]] std::string PluginVersion() const override { return "Scripted 1.0"; }
    void Init(std::string_view appKey) override { calls.push_back("Init " + std::string(appKey)); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    [[nodiscard]] bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(std::string_view placement) override {
        calls.push_back("ShowInterstitial " + std::string(placement));
    }
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo(std::string_view placement) override {
        calls.push_back("ShowRewardedVideo " + std::string(placement));
    }
    void LoadBanner(platform::BannerSize, platform::BannerPosition position) override;
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void OnApplicationPause(bool paused) override {
        calls.push_back(paused ? "Pause true" : "Pause false");
    }

    // Delivers an event to every subscriber now, as the network's main-loop hand-over would.
    void Fire(platform::AdEvent::Kind kind, std::string placement = {});
    void Fire(const platform::AdEvent& event);
    [[nodiscard]] std::size_t Count(std::string_view call) const;
    [[nodiscard]] std::size_t subscribers() const { return handlers_.size(); }

  private:
    std::vector<std::pair<Subscription, Handler>> handlers_;
    Subscription next_ = 1;
};
