#pragma once

#include <functional>
#include <string_view>

#include "scaffolding/Singleton.h"

class IronSourceManager;
class AdmobManager;

// The one door to every ad the game asks for: rewarded ads, the periodic interstitial and the
// banner. It also watches the app's focus: the game clock stops while the app is away, and a
// return after more than 10 seconds shows an app-open ad unless the game showed its own ad.
class AdsManager : public Singleton<AdsManager> {
  public:
    IronSourceManager* ironSourceManager = nullptr;
    AdmobManager* admobManager = nullptr;
    // The first focus report after creation has not been seen yet.
    bool firstTime = true;

    // Runs onReceivedReward once, on the main loop: true only when the reward was earned.
    void ShowReward(std::string_view adsPlacement, std::function<void(bool)> onReceivedReward);
    // onShowCompleted may be empty.
    void ShowInterstitial(std::string_view adsPlacement, std::function<void()> onShowCompleted);
    void ShowBanner();
    void ShowAppOpenAd();
    void ShowRewardedInterstitial();

    void OnApplicationFocus(bool focus) override;
};
