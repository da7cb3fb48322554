#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "model/Consts.h"

namespace {

// The focus rule with an app-open ad held and the first focus report already seen.
class AdsManagerFocusTest : public AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        appOpen.CompleteInitialization();
        ad = appOpen.Fill();
        driver.Focus(true);  // the start-up report
    }

    // Away for the seconds: focus lost, wall clock moved, focus back.
    void Away(std::int64_t seconds) {
        driver.Focus(false);
        clock.Advance(seconds);
        driver.Focus(true);
    }

    std::shared_ptr<ScriptedAppOpenAd> ad;
};

TEST_F(AdsManagerFocusTest, OnlyAnAbsenceOfMoreThanTenSecondsShowsTheAppOpenAd) {
    Away(10);
    EXPECT_EQ(ad->shows, 0);
    Away(11);
    EXPECT_EQ(ad->shows, 1);
}

// The stamp holds whole seconds; the return's reading keeps its fraction, so 10.1 s away is
// more than ten seconds.
TEST_F(AdsManagerFocusTest, AReturnAFractionOfASecondPastTenSecondsShowsTheAd) {
    struct Case {
        int nanosecond;
        int shows;
    };
    const Case cases[] = {{0, 0}, {100'000'000, 1}, {900'000'000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nanosecond);
        const int before = ad->shows;
        clock.SetLocal({2026, 1, 1, 12, 0, 0});
        driver.Focus(false);
        EXPECT_EQ(store.GetString("notFocusedAt"), "2026-01-01 12:00:00");
        clock.SetLocal({2026, 1, 1, 12, 0, 10, c.nanosecond});
        driver.Focus(true);
        EXPECT_EQ(ad->shows - before, c.shows);
    }
}

TEST_F(AdsManagerFocusTest, LosingFocusStopsTheGameClockAndStampsTheTime) {
    driver.Focus(false);
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
    EXPECT_EQ(store.GetString("notFocusedAt"), "2026-01-01 12:00:00");
    const double before = engine.clock().time();
    driver.RunSeconds(5);
    EXPECT_EQ(engine.clock().time(), before);
    driver.Focus(true);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
}

TEST_F(AdsManagerFocusTest, AReturnFromAGameAdShowsNoAppOpenAdAndClearsTheFlag) {
    manager->ShowReward(Consts::AdsPlacement::X2SellingBoost, [](bool) {});
    Away(120);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_EQ(store.GetInt("showReward"), 0);
    // The next return follows the ten-second rule again.
    Away(30);
    EXPECT_EQ(ad->shows, 1);
}

TEST_F(AdsManagerFocusTest, NoAdHeldWritesNotReady) {
    ad->canShow = false;
    Away(60);
    EXPECT_TRUE(log.HasLine("Admob > AppOpenAd > Not ready"));
}

// The wall clock reads "2026-01-01 12:00:00"; no game ad was asked for, so only the stamp
// decides, and the last row shows the ad.
TEST_F(AdsManagerFocusTest, OnlyAReadableStampMoreThanTenSecondsEarlierShowsTheAd) {
    struct Case {
        const char* stamp;
        int shows;
    };
    const Case cases[] = {
        {"", 0},
        {"yesterday", 0},
        {"2026-01-01 11:59:60", 0},
        {"2026-01-01 12:00:00", 0},
        {"2027-01-01 00:00:00", 0},
        {"2026-01-01 11:59:50", 0},
        {"2025-12-31 23:00:00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        const int before = ad->shows;
        store.SetString("notFocusedAt", c.stamp);
        store.SetInt("showReward", 0);
        engine.clock().SetTimeScale(0.0f);
        driver.Focus(true);
        EXPECT_EQ(ad->shows - before, c.shows);
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        EXPECT_EQ(store.GetString("notFocusedAt"), c.stamp);  // a return never clears it
    }
}

class AdsManagerFirstReportTest : public AdsFixture {};

TEST_F(AdsManagerFirstReportTest, TheFirstReportOfARunChangesNothing) {
    for (bool focused : {false, true}) {
        manager->firstTime = true;
        driver.Focus(focused);
        EXPECT_FALSE(manager->firstTime);
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        EXPECT_FALSE(store.HasKey("notFocusedAt"));
    }
}

}  // namespace
