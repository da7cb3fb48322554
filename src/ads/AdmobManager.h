#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/AppOpenAdNetwork.h"

// Keeps one app-open ad loaded, walking through the unit ids (tiers) when loads fail, shows it
// at first launch over the loading scene, and on request.
class AdmobManager : public platform::Component {
  public:
    AdmobManager();

    // One unit id per tier, tried in order.
    std::vector<std::string> appOpenAdUnitIds;
    std::shared_ptr<platform::AppOpenAd> appOpenAd;
    int appOpenAdIndex = 0;
    // The first-launch decision has been taken.
    bool isFirstShowAOA = false;

    [[nodiscard]] bool IsAOAAvailable() const;
    void ShowAOA();
    void LoadAOA();

    void Start() override;
    void OnDestroy() override;

  private:
    void OnLoaded(const std::string& unitId, std::shared_ptr<platform::AppOpenAd> ad,
                  const platform::AppOpenAdError* error);
    void RegisterEventHandlers(platform::AppOpenAd& ad);
    void Info(const std::string& line) const;

    // Shared with network callbacks: expires when this component is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
