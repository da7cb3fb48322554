/*
 * Checks the rewarded, interstitial and banner handling against a scripted network. Requests go in
 * through the manager, Fire plays the network's answers, and the results are read from the
 * recorded network calls, the log, the analytics events and the stored flag. Fire takes effect
 * without a frame being run, so only the retry delays need the game clock to move. The fixture's
 * start-up already makes one interstitial load, which the load counts below include.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "model/Consts.h"

namespace {

using Kind = platform::AdEvent::Kind;
using Lines = std::vector<std::string>;

class IronSourceManagerTest : public AdsFixture {};

TEST_F(IronSourceManagerTest, StartsTheNetworkWithTheKeyAndLoadsAnInterstitial) {
    // The test itself does nothing first: these are the calls left by the fixture's one frame. The
    // whole list is compared, so an extra call or another order fails as well.
    EXPECT_EQ(ads.calls, (Lines{"ValidateIntegration", "Init 1a2b3c4d5", "LoadInterstitial"}));
    EXPECT_EQ(ads.subscribers(), 1u);
    EXPECT_TRUE(log.HasLine("iS > Interstitial > Loading..."));
}

TEST_F(IronSourceManagerTest, ARewardedRequestWithNoAdAnswersFalseBeforeItReturns) {
    ads.rewardedAvailable = false;
    manager->ShowReward(Consts::AdsPlacement::UnlockHat, Record("hat"));

    // No event is fired and no frame is run after the request, so the answer can only have come
    // from inside the call.
    EXPECT_EQ(results, Lines{"hat:false"});
    EXPECT_TRUE(log.HasLine("iS > Rewarded > Not ready"));
    // The request is reported and the game-ad flag is set even though no ad could be shown; the
    // network itself is never asked to show one.
    EXPECT_EQ(analytics.events, Lines{"Ads_Open_video_reward"});
    EXPECT_EQ(store.GetInt("showReward"), 1);
    EXPECT_EQ(ads.Count("ShowRewardedVideo watch_ads_get_new_hat"), 0u);
    // A callback left in the queue would be answered a second time by the next ad's outcome.
    EXPECT_TRUE(iron->OnRewardFinish.empty());
}

TEST_F(IronSourceManagerTest, RewardGrantedAroundTheCloseRunsTheCallbackOnceWithTrue) {
    // The reward may arrive before or after the close. The reward runs the callback and the close
    // runs none, so both orders must end with a single "true".
    for (auto order : {std::vector{Kind::RewardedRewarded, Kind::RewardedClosed},
                       std::vector{Kind::RewardedClosed, Kind::RewardedRewarded}}) {
        results.clear();
        ads.rewardedAvailable = true;
        manager->ShowReward(Consts::AdsPlacement::DoubleHandBoost, Record("boost"));
        EXPECT_TRUE(results.empty());
        for (Kind kind : order) ads.Fire(kind, "watch_ads_double_hand");
        EXPECT_EQ(results, Lines{"boost:true"});
    }
    // One show for each of the two orders.
    EXPECT_EQ(ads.Count("ShowRewardedVideo watch_ads_double_hand"), 2u);
}

// An ad closed without its reward leaves its callback waiting; the next request's outcome
// answers both, oldest first.
TEST_F(IronSourceManagerTest, AnAdClosedWithoutRewardWaitsForTheNextOutcome) {
    struct Case {
        const char* name;
        bool nextAvailable;
        // Empty when the second request finds no ad: the request itself then gives the outcome and
        // there is no event to fire.
        std::optional<Kind> nextEvent;
        Lines expected;
    };
    const Case cases[] = {
        {"next ad rewards", true, Kind::RewardedRewarded, {"first:true", "second:true"}},
        {"next ad fails to show", true, Kind::RewardedShowFailed, {"first:false", "second:false"}},
        {"no ad for the next", false, std::nullopt, {"first:false", "second:false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        ads.rewardedAvailable = true;
        manager->ShowReward(Consts::AdsPlacement::UnlockWeight, Record("first"));
        ads.Fire(Kind::RewardedClosed);
        // The close alone answers nothing, so "first" is still queued when the second request adds
        // its own callback behind it.
        EXPECT_TRUE(results.empty());

        ads.rewardedAvailable = c.nextAvailable;
        manager->ShowReward(Consts::AdsPlacement::UnlockWeight, Record("second"));
        if (c.nextEvent) ads.Fire(*c.nextEvent);
        // Both callbacks get the outcome of the second ad, so "first" can receive true from an ad
        // it did not ask for.
        EXPECT_EQ(results, c.expected);
        // Also keeps the cases apart, since they share one manager and a leftover callback would
        // show up in the next case's results.
        EXPECT_TRUE(iron->OnRewardFinish.empty());
    }
}

TEST_F(IronSourceManagerTest, InterstitialRetriesWaitOnTheDelayTableAndASuccessResetsIt) {
    // Game-clock seconds from each load failure to the next load request.
    auto waitAfterFailure = [this] {
        // Counted before the failure is fired, so that a reload made at once would be measured as
        // a wait of zero instead of being missed.
        const std::size_t loads = ads.Count("LoadInterstitial");
        ads.Fire(Kind::InterstitialLoadFailed);
        const double failedAt = engine.clock().time();
        while (ads.Count("LoadInterstitial") == loads) driver.RunFrames(1);
        // The load is noticed only after a whole frame has run, so the measured wait can differ
        // from the delay by up to one frame; the comparisons below allow for that.
        return engine.clock().time() - failedAt;
    };
    std::vector<double> waits;
    // Each failure answers the load that ended the wait before it, so the attempts build up
    // without a success in between.
    for (int i = 0; i < 7; ++i) waits.push_back(waitAfterFailure());
    // The wait grows with each failure in a row until the fifth, and from then on stays at 64
    // seconds.
    const std::vector<double> expected{5, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(waits[i], expected[i], driver.frameSeconds()) << "failure " << i + 1;
    }

    // A successful load puts the attempt count back to zero, so the next failure waits 5 seconds
    // again, not 64.
    ads.Fire(Kind::InterstitialReady);
    EXPECT_EQ(iron->interstitialRetryAttempt, 0);
    EXPECT_NEAR(waitAfterFailure(), 5.0, driver.frameSeconds());
    // Still the last event after a further failure and reload, so neither of those reports
    // anything to analytics.
    EXPECT_EQ(analytics.events.back(), "Ads_interstital_success");
}

// A full-screen ad takes the focus and the ad service stops the game clock; the reload
// waits on that clock, so time away does not count towards it.
TEST_F(IronSourceManagerTest, TheReloadDelayStandsStillWhileTheAppIsAway) {
    // The manager ignores the first focus report of a run. Without this one, the loss of focus
    // below would be ignored and the clock would keep running.
    driver.Focus(true);  // the start-up report
    ads.Fire(Kind::InterstitialLoadFailed);
    driver.RunSeconds(2);
    driver.Focus(false);
    driver.RunSeconds(60);
    // Still only the start-up load: 2 seconds of the 5 have been counted, and the 60 seconds away
    // add nothing.
    EXPECT_EQ(ads.Count("LoadInterstitial"), 1u);
    driver.Focus(true);
    // Makes 2 + 2.5 = 4.5 seconds on the game clock, just short of the delay; the further second
    // below brings it to 5.5 and the load goes out.
    driver.RunSeconds(2.5);
    EXPECT_EQ(ads.Count("LoadInterstitial"), 1u);
    driver.RunSeconds(1);
    EXPECT_EQ(ads.Count("LoadInterstitial"), 2u);
}

TEST_F(IronSourceManagerTest, AShownInterstitialEndingReloadsAtOnceAndRunsItsCallbacks) {
    // Closing and failing to show end a shown ad in the same way: the waiting callback runs once
    // and the next ad is requested.
    for (Kind end : {Kind::InterstitialClosed, Kind::InterstitialShowFailed}) {
        int completed = 0;
        ads.interstitialReady = true;
        manager->ShowInterstitial(Consts::AdsPlacement::Interstitial, [&] { ++completed; });
        EXPECT_EQ(ads.calls.back(), "ShowInterstitial reward_inter_home");
        ads.Fire(end);
        EXPECT_EQ(completed, 1);
        // No frame has run since the event, so the reload does not go through the retry delay.
        EXPECT_EQ(ads.calls.back(), "LoadInterstitial");
    }
    // A failure to show is not a failure to load and leaves the retry count alone.
    EXPECT_EQ(iron->interstitialRetryAttempt, 0);
}

TEST_F(IronSourceManagerTest, AnInterstitialNotReadyStillCountsAsAGameAd) {
    int completed = 0;
    manager->ShowInterstitial(Consts::AdsPlacement::Interstitial, [&] { ++completed; });
    // A request may come without a callback, also on the path where no ad is ready.
    manager->ShowInterstitial(Consts::AdsPlacement::Interstitial, nullptr);
    // The callback runs although no ad was shown and no event came, so a caller that continues the
    // game from it is not held up.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count("iS > Interstitial > Not ready"), 2u);
    EXPECT_EQ(analytics.events, (Lines{"Ads_interstital", "Ads_interstital"}));
    // The same flag a rewarded request sets; while it is set, the next return to the app shows no
    // app-open ad.
    EXPECT_EQ(store.GetInt("showReward"), 1);
    EXPECT_EQ(ads.Count("LoadInterstitial"), 1u);  // only the start-up load
}

TEST_F(IronSourceManagerTest, TheBannerToggledTwiceLoadsAtTheBottomThenGoes) {
    manager->ShowBanner();
    EXPECT_TRUE(iron->isBannerShowing);
    // The same call shows and removes the banner; isBannerShowing is the state that decides which
    // of the two happens.
    manager->ShowBanner();
    EXPECT_FALSE(iron->isBannerShowing);
    // Only the last two calls are compared, because the start-up calls come before them.
    EXPECT_EQ(Lines(ads.calls.end() - 2, ads.calls.end()),
              (Lines{"LoadBanner bottom", "DestroyBanner"}));
    EXPECT_TRUE(log.HasLine("iS > Banner > LoadBanner"));
    EXPECT_TRUE(log.HasLine("iS > Banner > DestroyBanner"));
}

TEST_F(IronSourceManagerTest, PauseAndResumeReachTheNetwork) {
    driver.Pause(true);
    driver.Pause(false);
    EXPECT_EQ(Lines(ads.calls.end() - 2, ads.calls.end()), (Lines{"Pause true", "Pause false"}));
    // The pause and the resume each end with a log line from the ad component, so the last two
    // lines belong to them in that order. Only the start and the end of each line are checked.
    const auto& lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    for (auto [line, state] :
         {std::pair{lines[lines.size() - 2].text, "True"}, std::pair{lines.back().text, "False"}}) {
        EXPECT_TRUE(line.starts_with("iS > ") && line.ends_with(state)) << line;
    }
}

// What each network event writes, in order, with a rewarded and an interstitial request
// waiting: the callbacks log "reward true|false" and "interstitial done" when they run.
struct EventCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits, as
    // GoogleTest requires.
    const char* name;
    Kind kind;
    Lines lines;
};

// The details the scripted network attaches to an event. The placement "p" is the one the test
// passes to Fire, so the two must change together.
const std::string kInfo = "adUnit=scripted, placement=p, network=Scripted";
const std::string kError = "code=1, description=scripted error";

// Analytics writes to the same log as the ads, with its colour tags kept as plain text, so its
// lines appear among the expected ones.
std::string Firebase(const char* event) {
    return std::string("<color=yellow>Log firebase : ") + event + "</color>";
}

class IronSourceEventTest : public AdsFixture, public ::testing::WithParamInterface<EventCase> {};

// A callback of each sort is waiting before the event is fired. An event that ran the wrong one,
// or one too many, would leave an extra line and fail the comparison.
TEST_P(IronSourceEventTest, WritesItsLinesAndRunsOnlyItsCallbacks) {
    ads.rewardedAvailable = true;
    manager->ShowReward(Consts::AdsPlacement::UnlockHat, [this](bool rewarded) {
        log.Info(rewarded ? "reward true" : "reward false");
    });
    ads.interstitialReady = true;
    manager->ShowInterstitial(Consts::AdsPlacement::Interstitial,
                              [this] { log.Info("interstitial done"); });
    // Drops the lines from start-up and from the two requests, so that only what the event writes
    // is compared.
    log.Clear();

    ads.Fire(GetParam().kind, "p");
    Lines written;
    // Only the texts are kept; the level a line was logged at is not checked here.
    for (const auto& line : log.Lines()) written.push_back(line.text);
    EXPECT_EQ(written, GetParam().lines);
}

// The four events that run a callback do so before writing their own line, and the two that end an
// interstitial then log the reload last. A failed load shows no loading line because its retry
// waits on the game clock and no frame runs here. The texts are compared exactly, spacing
// included, so any change of wording in the ad component has to be repeated in its row.
INSTANTIATE_TEST_SUITE_P(
    Events, IronSourceEventTest,
    ::testing::Values(
        EventCase{
            "RewardedOpened", Kind::RewardedOpened, {"iS > Rewarded > Opened. AdInfo " + kInfo}},
        EventCase{
            "RewardedClosed", Kind::RewardedClosed, {"iS > Rewarded > Closed. AdInfo " + kInfo}},
        EventCase{
            "RewardedAvailable",
            Kind::RewardedAvailable,
            {Firebase("Ads_video_reward_success"), "iS > Rewarded > Available. AdInfo " + kInfo}},
        EventCase{
            "RewardedUnavailable", Kind::RewardedUnavailable, {"iS > Rewarded > Unavailable."}},
        EventCase{"RewardedShowFailed",
                  Kind::RewardedShowFailed,
                  {"reward false",
                   "iS > Rewarded > Show failed. Error" + kError + "And AdInfo " + kInfo}},
        EventCase{"RewardedRewarded",
                  Kind::RewardedRewarded,
                  {"reward true", "iS > Rewarded > Received. PlacementpAnd AdInfo " + kInfo}},
        EventCase{"RewardedClicked",
                  Kind::RewardedClicked,
                  {"iS > Rewarded > Clicked. PlacementpAnd AdInfo " + kInfo}},
        EventCase{
            "InterstitialReady",
            Kind::InterstitialReady,
            {Firebase("Ads_interstital_success"), "iS > Interstitial > Loaded. AdInfo " + kInfo}},
        EventCase{"InterstitialLoadFailed",
                  Kind::InterstitialLoadFailed,
                  {"iS > Interstitial > Load failed. Error " + kError}},
        EventCase{"InterstitialOpened",
                  Kind::InterstitialOpened,
                  {"iS > Interstitial > Opened. AdInfo " + kInfo}},
        EventCase{"InterstitialClicked",
                  Kind::InterstitialClicked,
                  {"iS > Interstitial > Clicked. AdInfo " + kInfo}},
        EventCase{"InterstitialShowSucceeded",
                  Kind::InterstitialShowSucceeded,
                  {"iS > Interstitial > Show succeeded. AdInfo " + kInfo}},
        EventCase{"InterstitialShowFailed",
                  Kind::InterstitialShowFailed,
                  {"interstitial done",
                   "iS > Interstitial > Show failed. Error " + kError + " And AdInfo " + kInfo,
                   "iS > Interstitial > Loading..."}},
        EventCase{"InterstitialClosed",
                  Kind::InterstitialClosed,
                  {"interstitial done", "iS > Interstitial > Closed. AdInfo " + kInfo,
                   "iS > Interstitial > Loading..."}},
        EventCase{"BannerLoaded", Kind::BannerLoaded, {"iS > Banner > Loaded. AdInfo " + kInfo}},
        EventCase{"BannerLoadFailed",
                  Kind::BannerLoadFailed,
                  {"iS > Banner > Load failed. Error " + kError}},
        EventCase{"BannerClicked", Kind::BannerClicked, {"iS > Banner > Clicked. AdInfo " + kInfo}},
        EventCase{"BannerScreenPresented",
                  Kind::BannerScreenPresented,
                  {"iS > Banner > Presented. AdInfo " + kInfo}},
        EventCase{"BannerScreenDismissed",
                  Kind::BannerScreenDismissed,
                  {"iS > Banner > Dismissed. AdInfo " + kInfo}},
        EventCase{"BannerLeftApplication",
                  Kind::BannerLeftApplication,
                  {"iS > Banner > Left application. AdInfo " + kInfo}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace

namespace {

// Starts the ad objects with an app key that is not accepted, to check that the game goes on
// without a network.
class IronSourceWithBadKeyTest : public AdsFixture {
  protected:
    void SetUp() override {
        // Set before the base SetUp because the key is read while the components start there.
        settings.Set("ads.appKey", "NOT_A_KEY_123");
        AdsFixture::SetUp();
    }
};

TEST_F(IronSourceWithBadKeyTest, TheNetworkStaysOffAndTheKeyIsNeverLogged) {
    EXPECT_TRUE(ads.calls.empty());
    // The error names the setting, so the reader knows what to correct without seeing the value.
    EXPECT_TRUE(log.Contains(platform::CapturingLog::Level::Error, "ads.appKey"));
    // Searches for the beginning of the value only, so a log line with a shortened key would be
    // caught too.
    EXPECT_FALSE(log.Contains("NOT_A_KEY"));

    manager->ShowReward(Consts::AdsPlacement::UnlockHat, Record("hat"));
    // The caller is answered during the request even with the network off, so its callback does
    // not stay waiting for an event that cannot come.
    EXPECT_EQ(results, Lines{"hat:false"});
}

}  // namespace
