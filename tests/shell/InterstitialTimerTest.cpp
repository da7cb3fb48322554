#include <gtest/gtest.h>

#include "support/GameWorldTest.h"

namespace {

class InterstitialTimer : public GameWorldTest {};

TEST_F(InterstitialTimer, AsksTheAdServiceEverySixtySecondsOfGameClock) {
    Boot();
    world->AddAdService();
    world->ads.interstitialReady = true;
    world->Start();
    EXPECT_EQ(world->ads.Count("LoadBanner bottom"), 1u);  // the banner comes with the first frame

    const std::string request = "ShowInterstitial reward_inter_home";
    world->driver.RunSeconds(59.9);
    EXPECT_EQ(world->ads.Count(request), 0u);
    world->driver.RunSeconds(0.2);
    EXPECT_EQ(world->ads.Count(request), 1u);
    EXPECT_EQ(store.GetInt("showReward"), 1);

    // A stopped game clock holds the timer where it stood.
    world->engine.clock().SetTimeScale(0.0f);
    world->driver.RunSeconds(120.0);
    EXPECT_EQ(world->ads.Count(request), 1u);
    world->engine.clock().SetTimeScale(1.0f);
    world->driver.RunSeconds(59.8);
    EXPECT_EQ(world->ads.Count(request), 1u);
    world->driver.RunSeconds(0.2);
    EXPECT_EQ(world->ads.Count(request), 2u);
}

TEST_F(InterstitialTimer, AGameplaySceneWithoutTheAdServiceRunsOn) {
    Start();
    world->driver.RunSeconds(61.0);
    EXPECT_EQ(world->ads.Count("ShowInterstitial reward_inter_home"), 0u);
    EXPECT_GT(player().currentStrength, 0.0f);  // the automatic lifts went on
}

}  // namespace
