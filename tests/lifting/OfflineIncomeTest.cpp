#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "lifting/OfflineIncomePanel.h"
#include "model/UpgradeDataSO.h"
#include "model/WeightDataSO.h"
#include "platform/services/Timestamp.h"
#include "platform/ui/Text.h"
#include "support/GameWorldTest.h"
#include "support/TestWeight.h"

namespace {

using platform::GameObject;

// Starts the game with a stamp of the last time it went away, on an upgrade table small enough
// to read: one lift-speed level of `interval` seconds, an earning factor of 1 and two offline
// levels crediting a tenth and a fifth of the lifts. The equipped weight, the only one of its
// catalog, gives 4 per lift and 50 strength is left unsold.
class OfflineIncome : public GameWorldTest {
  protected:
    // awaySeconds: the stamp is that long before now; none: `stamp` is stored as it stands
    // ("" stores nothing).
    void StartAway(std::optional<int> awaySeconds, const std::string& stamp = {},
                   float interval = 2, int offlineLevel = 1) {
        Boot();
        world->AddAdService();
        world->ads.rewardedAvailable = true;
        upgrades.liftSpeed = {{1, interval, 0.0f}};
        player().upgradeData = &upgrades;
        weights.weight = {TestWeight(store.GetString("currentWeight"), 4.0f)};
        gameManager().weightData = &weights;
        store.SetFloat("currentStrength", 50.0f);
        store.SetInt("offlineIncomeUpgradeLevel", offlineLevel);
        if (awaySeconds) {
            store.SetString("quitedAt", platform::FormatTimestamp(platform::AddSeconds(
                                            world->clock.LocalNow(), -*awaySeconds)));
        } else if (!stamp.empty()) {
            store.SetString("quitedAt", stamp);
        }
        world->Start();
    }

    GameObject& Panel() const {
        return *world->engine.activeScene()->Find(OfflineIncomePanel::kObjectName);
    }
    OfflineIncomePanel& Card() const { return *Panel().GetComponent<OfflineIncomePanel>(); }
    // Taps the middle of the named element of the card, as a finger would.
    // The middle of the named element's rectangle on the screen.
    platform::Vec2 CentreOf(std::string_view name) const {
        const platform::Transform& element = Panel().FindDescendant(name)->transform();
        const platform::RectTransform& rect = *element.rect();
        const platform::Vec3 pivot = element.position();
        return {pivot.x + (0.5f - rect.pivot().x) * rect.sizeDelta().x,
                pivot.y + (0.5f - rect.pivot().y) * rect.sizeDelta().y};
    }
    void TapOnCard(std::string_view name) { world->driver.Tap(CentreOf(name)); }

    UpgradeDataSO upgrades{{}, {{1, 1.0f, 0.0f}}, {{1, 0.1f, 0.0f}, {2, 0.2f, 0.0f}}};
    WeightDataSO weights;
};

struct AwayCase {
    const char* name;
    std::optional<int> awaySeconds;
    const char* stamp;
    float interval;
    int offlineLevel;
    const char* seconds;  // the time away the game measures, as logged
    float credit;
    const char* strengthText;
    float scale;  // the character's, grown to the credited strength
};

const AwayCase kAwayCases[] = {
    // 1,800 lifts of 4, a tenth of them credited.
    {"OneHour", 3600, "", 2.0f, 1, "3600", 720.0f, "770", 9.96f},
    {"OneHourAtLevelTwo", 3600, "", 2.0f, 2, "3600", 1440.0f, "1.49K", 15.72f},
    {"LessThanOneLift", 1, "", 2.0f, 1, "1", 0.0f, "50", 3.0f},
    // 1.9 intervals are one whole lift.
    {"PartLiftsAreDropped", 19, "", 10.0f, 1, "19", 0.4f, "50", 3.008f},
    // 3 s over a 0.1 s interval divided in double precision: 29 whole lifts, not 30.
    {"LiftsCountedInDoublePrecision", 3, "", 0.1f, 1, "3", 11.6f, "62", 3.232f},
    {"LevelWithNoRecord", 3600, "", 2.0f, 7, "3600", 0.0f, "50", 3.0f},
    {"ClockSetBack", -60, "", 2.0f, 1, "0", 0.0f, "50", 3.0f},
    {"StampInAnotherFormat", std::nullopt, "01/01/2026 11:00:00", 2.0f, 1, "0", 0.0f, "50", 3.0f},
    {"NeverStamped", std::nullopt, "", 2.0f, 1, "0", 0.0f, "50", 3.0f},
};

class OfflineCredit : public OfflineIncome, public testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineCredit, AddsTheAutomaticLiftsOfTheTimeAway) {
    const AwayCase& c = GetParam();
    StartAway(c.awaySeconds, c.stamp, c.interval, c.offlineLevel);

    const float strength = 50.0f + c.credit;
    EXPECT_FLOAT_EQ(player().currentStrength, strength);
    EXPECT_FLOAT_EQ(store.GetFloat("currentStrength"), strength);
    EXPECT_EQ(player().strengthText->text, c.strengthText);

    const std::string stamp = store.GetString("quitedAt");
    EXPECT_TRUE(world->log.HasLine("quitedAtString: " + stamp));
    EXPECT_TRUE(world->log.HasLine(std::string("Offline seconds: ") + c.seconds));

    // The credit is in place before the first growth, which is applied at once.
    EXPECT_NEAR(player().transform().localScale().x, c.scale, 1e-4f);

    // The card needs a minute away as well as a credit.
    EXPECT_EQ(Panel().activeSelf(), c.credit > 0.0f && c.awaySeconds >= 60);
}

INSTANTIATE_TEST_SUITE_P(Away, OfflineCredit, testing::ValuesIn(kAwayCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OfflineIncome, FreshInstallStillWritesTheUnchangedStrength) {
    Boot();
    ASSERT_FALSE(store.HasKey("currentStrength"));
    world->Start();
    EXPECT_TRUE(store.HasKey("currentStrength"));
    EXPECT_FLOAT_EQ(store.GetFloat("currentStrength", -1.0f), 0.0f);
    EXPECT_TRUE(world->log.HasLine("quitedAtString: "));
    EXPECT_TRUE(world->log.HasLine("Offline seconds: 0"));
}

TEST_F(OfflineIncome, TheCardTellsTheCreditAndTheTimeAwayUntilClosed) {
    StartAway(2 * 3600 + 14 * 60);
    ASSERT_TRUE(Panel().activeSelf());
    EXPECT_EQ(Card().awayText->text, "while away for 2 h 14 min");
    // 8,040 s at 2 s a lift: 4,020 lifts of 4, a tenth credited.
    EXPECT_EQ(Card().creditText->text, "+1.61K");

    const float strength = player().currentStrength;
    TapOnCard("Credit");  // the card takes the tap: no lift, still open
    EXPECT_TRUE(Panel().activeSelf());
    TapOnCard("Close");
    EXPECT_FALSE(Panel().activeSelf());
    EXPECT_FLOAT_EQ(player().currentStrength, strength);  // the taps were the card's, not lifts
}

// The card is a modal: a press anywhere else, on SELL or on the world, is the dim's.
TEST_F(OfflineIncome, WhileTheCardIsUpNoPressReachesTheScreenBelow) {
    StartAway(3600);
    const float strength = player().currentStrength;
    const platform::Vec3 sell = world->engine.activeScene()->Find("Sell")->transform().position();
    world->driver.Tap({sell.x + 20.0f, sell.y + 20.0f});
    world->TapWorld();
    world->driver.RunSeconds(0.05);
    EXPECT_FLOAT_EQ(player().currentStrength, strength);
    EXPECT_FALSE(store.HasKey("money") && store.GetFloat("money") > 0.0f);
    EXPECT_TRUE(Panel().activeSelf());
}

TEST_F(OfflineIncome, OnceDoubledTheCloseButtonStandsInTheMiddle) {
    StartAway(3600);
    world->driver.RunFrames(1);
    const float middle = CentreOf("Card").x;
    EXPECT_LT(CentreOf("Close").x, middle - 50.0f);  // beside "2× by ad"
    Card().DoubleByAdCallBack(true);
    world->driver.RunFrames(1);
    EXPECT_NEAR(CentreOf("Close").x, middle, 0.5f);
}

TEST_F(OfflineIncome, OnlyAMinuteAwayOrMoreShowsTheCard) {
    for (const auto& [seconds, shown] : {std::pair{59, false}, {60, true}}) {
        SCOPED_TRACE(seconds);
        StartAway(seconds);
        EXPECT_GT(player().currentStrength, 50.0f);  // credited all the same
        EXPECT_EQ(Panel().activeSelf(), shown);
    }
}

// "2× by ad" credits the same strength once more for a rewarded ad, once per card.
TEST_F(OfflineIncome, TheDoubledCreditIsPaidOncePerCardForAnEarnedReward) {
    StartAway(3600);  // 720 credited over the 50 left unsold
    world->log.Clear();
    TapOnCard("Double By Ad");
    EXPECT_TRUE(world->log.HasLine(
        "<color=yellow>Log firebase : Ads_Open_video_reward_x2_offline</color>"));
    EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_x2_offline");
    world->ads.Fire(platform::AdEvent::Kind::RewardedClosed);  // skipped: nothing yet
    EXPECT_FLOAT_EQ(player().currentStrength, 770.0f);

    TapOnCard("Double By Ad");  // the skipped request and this one both earn with this ad
    world->ads.Fire(platform::AdEvent::Kind::RewardedRewarded, "watch_ads_x2_offline");
    EXPECT_FLOAT_EQ(player().currentStrength, 1490.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("currentStrength"), 1490.0f);
    EXPECT_EQ(player().strengthText->text, "1.49K");
    EXPECT_EQ(Card().creditText->text, "+1.44K");
    EXPECT_FALSE(Panel().FindDescendant("Double By Ad")->activeSelf());

    Card().DoubleByAdCallBack(true);  // a late reward pays nothing more
    EXPECT_FLOAT_EQ(player().currentStrength, 1490.0f);
    world->driver.RunFrames(1);  // the close button takes its place in the middle
    TapOnCard("Close");
    EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(OfflineIncome, ADoubledCreditThatIsNotEarnedChangesNothing) {
    StartAway(3600);
    world->ads.rewardedAvailable = false;  // no ad: the callback runs at once with false
    TapOnCard("Double By Ad");
    EXPECT_FLOAT_EQ(player().currentStrength, 770.0f);
    EXPECT_TRUE(Panel().FindDescendant("Double By Ad")->activeSelf());
}

// Leaving the game in any of these ways stamps the moment; coming back does not.
struct Departure {
    const char* name;
    std::function<void(platform::HeadlessDriver&)> act;
    bool stamps;
};

TEST_F(OfflineIncome, GoingAwayStampsTheMomentAndComingBackDoesNot) {
    Start();
    const Departure departures[] = {
        {"pause", [](auto& d) { d.Pause(true); }, true},
        {"unpause", [](auto& d) { d.Pause(false); }, false},
        {"focus lost", [](auto& d) { d.Focus(false); }, true},
        {"focus back", [](auto& d) { d.Focus(true); }, false},
        {"quit", [](auto& d) { d.Quit(); }, true},
    };
    for (const Departure& departure : departures) {
        SCOPED_TRACE(departure.name);
        store.DeleteKey("quitedAt");
        world->AdvanceWallClock(90.0);
        departure.act(world->driver);
        if (departure.stamps) {
            EXPECT_EQ(store.GetString("quitedAt"),
                      platform::FormatTimestamp(world->clock.LocalNow()));
        } else {
            EXPECT_FALSE(store.HasKey("quitedAt"));
        }
    }
}

// What `skylift --away MINUTES` does before the game starts: a stamp that long before now,
// also on a fresh install.
TEST_F(OfflineIncome, ABackdatedQuitStampIsCreditedAtTheNextStart) {
    Boot();
    ASSERT_FALSE(store.HasKey("quitedAt"));
    GameManager::StampQuitedAt(world->engine.services(), 120 * 60.0);
    EXPECT_EQ(store.GetString("quitedAt"),
              platform::FormatTimestamp(platform::AddSeconds(world->clock.LocalNow(), -7200)));
    world->Start();
    EXPECT_TRUE(world->log.HasLine("Offline seconds: 7200"));
}

TEST_F(OfflineIncome, TheNextStartCreditsTheTimeSinceTheQuit) {
    Start();
    world->driver.Quit();
    Boot();
    world->AdvanceWallClock(3600.0);
    world->Start();
    EXPECT_TRUE(world->log.HasLine("Offline seconds: 3600"));
    EXPECT_GT(player().currentStrength, 0.0f);
}

struct DurationCase {
    double seconds;
    const char* text;
};

class OfflineDurationText : public testing::TestWithParam<DurationCase> {};

TEST_P(OfflineDurationText, ReadsAsThePlayerSaysIt) {
    EXPECT_EQ(OfflineIncomePanel::FormatDuration(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Durations, OfflineDurationText,
                         testing::Values(DurationCase{0.0, "0 s"}, DurationCase{59.9, "59 s"},
                                         DurationCase{60.0, "1 min"},
                                         DurationCase{3599.0, "59 min"},
                                         DurationCase{3600.0, "1 h"},
                                         DurationCase{2 * 3600 + 14 * 60 + 30, "2 h 14 min"},
                                         DurationCase{86400.0, "1 d"},
                                         DurationCase{3 * 86400 + 5 * 3600 + 59, "3 d 5 h"},
                                         DurationCase{-5.0, "0 s"}));

}  // namespace
