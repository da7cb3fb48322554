#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/GameScenes.h"
#include "support/ScriptedWorld.h"

namespace {

// The real scenes on scripted networks, from the loading scene into gameplay.
class InterstitialTimerTest : public ScriptedWorld {
  protected:
    void SetUp() override {
        RegisterGameScenes(engine);
        engine.Boot(kFirstScene);
        driver.Focus(true);  // the app's start-up report
        while (engine.activeSceneName() != "Gameplay") driver.RunFrames(1);
        driver.RunFrames(1);  // the gameplay scene's first frame starts its timer
    }
    long Requests() const {
        return std::count(analytics.events.begin(), analytics.events.end(), "Ads_interstital");
    }
    void RunGameSeconds(double seconds) { driver.RunSeconds(seconds); }
};

TEST_F(InterstitialTimerTest, AnInterstitialIsAskedForEverySixtySecondsOfGameClock) {
    RunGameSeconds(59);
    EXPECT_EQ(Requests(), 0);
    RunGameSeconds(2);
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(log.HasLine("iS > Interstitial > Not ready"));

    // Two minutes away from the app do not count.
    driver.Focus(false);
    driver.RunSeconds(120);
    driver.Focus(true);
    EXPECT_EQ(Requests(), 1);
    RunGameSeconds(58);
    EXPECT_EQ(Requests(), 1);
    RunGameSeconds(2);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(InterstitialTimerTest, TheGameplaySceneLoadsTheBannerOnce) {
    EXPECT_EQ(ads.Count("LoadBanner bottom"), 1u);
    EXPECT_EQ(ads.Count("DestroyBanner"), 0u);
}

}  // namespace
