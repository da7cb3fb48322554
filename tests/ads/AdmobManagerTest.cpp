/*
 * Drives the app-open ad through a scripted network: a test completes the initialization, which
 * starts the first load, then answers each load with Fail or Fill. It checks which unit is asked
 * for next, what is logged and whether the ad is shown. The active scene decides whether the first
 * ad to load is shown, so the second fixture runs the same steps in another scene.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace {

using Lines = std::vector<std::string>;

class AdmobManagerTest : public AdsFixture {
  protected:
    // Loads begin once the network reports it is ready.
    void Initialize() { appOpen.CompleteInitialization(); }
};

TEST_F(AdmobManagerTest, FailedLoadsWalkTheTiersInACycleWithoutPause) {
    admob->appOpenAdUnitIds = {"unit-a", "unit-b", "unit-c"};
    Initialize();
    // Initialization makes the first load and each failure the next, so four failures give five
    // loads. The tier goes 0, 1, 2, 0, 1 and the last load is still unanswered. No frames run in
    // between, so a delayed retry would be missed here.
    for (int i = 0; i < 4; ++i) appOpen.Fail("No fill");

    EXPECT_EQ(appOpen.loadedUnits, (Lines{"unit-a", "unit-b", "unit-c", "unit-a", "unit-b"}));
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > Loading tier 2 - ID: unit-c"));
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > Load failed tier 2 - ID: unit-c. Error: No fill"));
    EXPECT_EQ(admob->appOpenAdIndex, 1);
    EXPECT_FALSE(admob->isFirstShowAOA);

    // A success keeps the tier it loaded on.
    appOpen.Fill();
    EXPECT_EQ(admob->appOpenAdIndex, 1);
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > Loaded tier 1 - ID: unit-b"));
}

TEST_F(AdmobManagerTest, TheOneEntryListRetriesItsOnlyTier) {
    Initialize();
    appOpen.Fail("No fill");
    // With one entry, stepping past the end lands on tier 0 again: the first load and two retries
    // all ask for the same unit.
    appOpen.Fail("No fill");
    ASSERT_EQ(appOpen.loadedUnits.size(), 3u);
    EXPECT_EQ(appOpen.loadedUnits[2], appOpen.loadedUnits[0]);
    EXPECT_EQ(admob->appOpenAdIndex, 0);
}

TEST_F(AdmobManagerTest, AFirstAdLoadedAwayFromTheLoadingSceneIsNotShownNorAnyLater) {
    Initialize();
    auto ad = appOpen.Fill();
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > AOA loaded but not on LoadingScene"));
    // The first successful load uses up the first-show chance even though nothing was shown, which
    // is why the next ad neither shows nor logs the scene message again.
    EXPECT_TRUE(admob->isFirstShowAOA);

    // Closing it (or any reload) loads the same tier again and shows nothing by itself.
    ad->events.fullScreenClosed();
    EXPECT_TRUE(ad->destroyed);
    auto next = appOpen.Fill();
    EXPECT_EQ(next->shows, 0);
    EXPECT_EQ(log.Count("AOA loaded but not on LoadingScene"), 1u);
}

TEST_F(AdmobManagerTest, AFailureToOpenIsAnErrorAndReloads) {
    Initialize();
    auto ad = appOpen.Fill();
    ad->events.fullScreenFailed({"busy"});
    EXPECT_TRUE(log.Contains(platform::CapturingLog::Level::Error,
                             "Admob > AppOpenAd > Open failed. Error : message=busy"));
    // The reload has been requested but not answered, so no ad is held and a show request can only
    // log that none is ready.
    EXPECT_EQ(appOpen.pending(), 1u);
    EXPECT_EQ(admob->appOpenAd, nullptr);
    admob->ShowAOA();
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > Not ready"));
}

class AdmobOnLoadingSceneTest : public AdmobManagerTest {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp, which boots into the scene of this name.
        sceneName = "Loading Scene";
        AdmobManagerTest::SetUp();
    }
};

TEST_F(AdmobOnLoadingSceneTest, TheFirstAdToLoadThereIsShownEvenAfterFailures) {
    Initialize();
    // A failed load leaves the first-show chance unused; only a successful one takes it.
    appOpen.Fail("No fill");
    auto ad = appOpen.Fill();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > First time show AOA"));

    ad->events.fullScreenClosed();
    EXPECT_EQ(appOpen.Fill()->shows, 0);
    EXPECT_EQ(log.Count("First time show AOA"), 1u);
}

}  // namespace
