#include <gtest/gtest.h>

#include <algorithm>

#include "lifting/PlayerController.h"
#include "scenes/GameScenes.h"
#include "support/ScriptedWorld.h"

namespace {

// The game manager's interstitial timer in the real scenes, on scripted networks.
class InterstitialTimer : public ScriptedWorld {
  protected:
    InterstitialTimer() { RegisterGameScenes(engine); }

    // From the loading scene into gameplay, as the app starts.
    void PlayFromLoading() {
        engine.Boot(kFirstScene);
        driver.Focus(true);  // the app's start-up report
        while (engine.activeSceneName() != "Gameplay") driver.RunFrames(1);
        driver.RunFrames(1);  // the gameplay scene's first frame starts its timer
    }
    // The gameplay scene alone, with or without the ad service the loading scene leaves.
    void PlayGameplay(bool withAdService) {
        engine.Boot("Gameplay");
        if (withAdService) AddAdService();
        Start();
    }
    long Requests() const {
        return std::count(analytics.events.begin(), analytics.events.end(), "Ads_interstital");
    }
};

TEST_F(InterstitialTimer, AsksTheAdServiceEverySixtySecondsOfGameClock) {
    ads.interstitialReady = true;
    PlayGameplay(true);
    EXPECT_EQ(ads.Count("LoadBanner bottom"), 1u);  // the banner comes with the first frame

    const std::string request = "ShowInterstitial reward_inter_home";
    driver.RunSeconds(59.9);
    EXPECT_EQ(ads.Count(request), 0u);
    driver.RunSeconds(0.2);
    EXPECT_EQ(ads.Count(request), 1u);
    EXPECT_EQ(store.GetInt("showReward"), 1);

    // A stopped game clock holds the timer where it stood.
    engine.clock().SetTimeScale(0.0f);
    driver.RunSeconds(120.0);
    EXPECT_EQ(ads.Count(request), 1u);
    engine.clock().SetTimeScale(1.0f);
    driver.RunSeconds(59.8);
    EXPECT_EQ(ads.Count(request), 1u);
    driver.RunSeconds(0.2);
    EXPECT_EQ(ads.Count(request), 2u);
}

TEST_F(InterstitialTimer, TimeAwayFromTheAppDoesNotCountAndTheBannerLoadsOnce) {
    PlayFromLoading();
    EXPECT_EQ(ads.Count("LoadBanner bottom"), 1u);
    EXPECT_EQ(ads.Count("DestroyBanner"), 0u);

    driver.RunSeconds(59);
    EXPECT_EQ(Requests(), 0);
    driver.RunSeconds(2);
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(log.HasLine("iS > Interstitial > Not ready"));

    // Two minutes away from the app do not count.
    driver.Focus(false);
    driver.RunSeconds(120);
    driver.Focus(true);
    EXPECT_EQ(Requests(), 1);
    driver.RunSeconds(58);
    EXPECT_EQ(Requests(), 1);
    driver.RunSeconds(2);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(InterstitialTimer, AGameplaySceneWithoutTheAdServiceRunsOn) {
    PlayGameplay(false);
    driver.RunSeconds(61.0);
    EXPECT_EQ(ads.Count("ShowInterstitial reward_inter_home"), 0u);
    EXPECT_GT(player().currentStrength, 0.0f);  // the automatic lifts went on
}

}  // namespace
