#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "model/Consts.h"
#include "platform/simulated/SimulatedAdNetwork.h"
#include "platform/simulated/SimulatedAdOverlay.h"
#include "platform/simulated/SimulatedAdScreen.h"
#include "platform/simulated/SimulatedAppOpenNetwork.h"
#include "platform/ui/Button.h"

namespace {

using Lines = std::vector<std::string>;

// The ad objects on the simulated networks, with the overlay a player sees: every rewarded and
// interstitial load fills after a second, app-open loads never fill.
class SimulatedAdsTest : public AdsFixture {
  protected:
    void SetUp() override {
        engine.services().adNetwork = &network;
        engine.services().appOpenNetwork = &appOpenNetwork;
        overlay = &platform::SimulatedAdOverlay::Attach(engine, screen, network, appOpenNetwork);
        AdsFixture::SetUp();
        driver.Focus(true);  // the app's start-up report
        driver.RunSeconds(1.5);
    }
    // The networks here go before the engine does: the ad objects, which unsubscribe from
    // them, and the overlay, which drives them, must go first.
    void TearDown() override {
        engine.Destroy(manager->gameObject());
        engine.Destroy(overlay->gameObject());
        driver.RunFrames(1);
    }
    void Press(const char* button) {
        overlay->panel()->FindDescendant(button)->GetComponent<platform::Button>()->Click();
    }

    platform::SimulatedAdScreen screen{mainThread};
    platform::SimulatedAdNetwork network{{1.0, 1.0, 0.0, 5.0}, random, mainThread, screen};
    platform::SimulatedAppOpenNetwork appOpenNetwork{
        {0.0, 1.0, 0.0, 5.0}, random, mainThread, screen};
    platform::SimulatedAdOverlay* overlay = nullptr;
};

bool Shown(platform::GameObject* panel, const char* name) {
    return panel->FindDescendant(name)->activeSelf();
}

TEST_F(SimulatedAdsTest, ARewardedAdCoversTheGameUntilItEnds) {
    struct Case {
        const char* name;
        double watched;      // seconds of the ad run before the button
        const char* button;  // none: the ad runs out by itself
        Lines results;
    };
    const Case cases[] = {
        {"closed once watched", 5.2, "Close", {"ad:true"}},
        {"ran out", 7.0, nullptr, {"ad:true"}},
        {"skipped", 1.0, "Skip", {}},  // waits for the next request's outcome
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        iron->OnRewardFinish.clear();
        ASSERT_TRUE(network.IsRewardedVideoAvailable());
        manager->ShowReward(Consts::AdsPlacement::X5AutoClickBoost, Record("ad"));
        driver.RunFrames(1);
        EXPECT_TRUE(overlay->panel()->activeSelf());
        EXPECT_EQ(engine.clock().timeScale(), 0.0f);  // the ad took the focus
        // Away long enough for an app-open ad, were it not the game's own ad.
        clock.Advance(20);

        driver.RunSeconds(c.watched);
        if (c.button) Press(c.button);
        driver.RunFrames(2);
        EXPECT_FALSE(overlay->panel()->activeSelf());
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        EXPECT_EQ(store.GetInt("showReward"), 0);
        EXPECT_FALSE(log.Contains("Admob > AppOpenAd > Not ready"));  // a game ad's return
        driver.RunSeconds(1.5);                                       // the next rewarded ad loads
    }
}

TEST_F(SimulatedAdsTest, OnlySkipIsOfferedUntilTheCountdownEndsThenOnlyClose) {
    manager->ShowReward(Consts::AdsPlacement::X2SellingBoost, Record("ad"));
    driver.RunSeconds(0.7);
    EXPECT_TRUE(Shown(overlay->panel(), "Skip"));
    EXPECT_FALSE(Shown(overlay->panel(), "Close"));
    Press("Close");  // not on offer yet: the ad plays on
    driver.RunFrames(2);
    EXPECT_TRUE(overlay->panel()->activeSelf());
    EXPECT_TRUE(results.empty());

    driver.RunSeconds(4.5);  // the 5-second countdown is over; the end card waits for Close
    EXPECT_TRUE(overlay->panel()->activeSelf());
    EXPECT_TRUE(Shown(overlay->panel(), "Close"));
    EXPECT_FALSE(Shown(overlay->panel(), "Skip"));
    Press("Skip");  // gone with the countdown
    driver.RunFrames(2);
    EXPECT_TRUE(results.empty());
    Press("Close");
    driver.RunFrames(2);
    EXPECT_EQ(results, Lines{"ad:true"});
}

TEST_F(SimulatedAdsTest, TheBannerHidesWhileAFullScreenAdCoversTheGame) {
    manager->ShowBanner();
    driver.RunSeconds(1.5);
    ASSERT_TRUE(overlay->banner()->activeSelf());
    manager->ShowInterstitial(Consts::AdsPlacement::Interstitial, nullptr);
    driver.RunFrames(2);
    EXPECT_TRUE(overlay->panel()->activeSelf());
    EXPECT_FALSE(overlay->banner()->activeSelf());
    driver.RunSeconds(5.0);
    Press("Close");
    driver.RunFrames(2);
    EXPECT_TRUE(overlay->banner()->activeSelf());
}

TEST_F(SimulatedAdsTest, AClosedInterstitialReloadsAndTheBannerStripShowsOnceLoaded) {
    ASSERT_TRUE(network.IsInterstitialReady());
    manager->ShowInterstitial(Consts::AdsPlacement::Interstitial, nullptr);
    driver.RunSeconds(5.1);
    Press("Close");
    driver.RunSeconds(1.5);
    EXPECT_TRUE(log.Contains("iS > Interstitial > Closed. AdInfo "));
    EXPECT_EQ(log.Count("iS > Interstitial > Loaded. AdInfo "), 2u);

    manager->ShowBanner();
    EXPECT_FALSE(overlay->banner()->activeSelf());
    driver.RunSeconds(1.5);
    EXPECT_TRUE(overlay->banner()->activeSelf());
    manager->ShowBanner();
    driver.RunFrames(1);
    EXPECT_FALSE(overlay->banner()->activeSelf());
}

}  // namespace
