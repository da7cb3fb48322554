/*
 * Runs the upgrade screen on a small table owned by the fixture and checks that the row texts, the
 * stored levels, the player's own copy and the badge agree. StartWith puts money in the store,
 * boots, swaps the table in, starts the world and opens the screen. Tests then buy with money, or
 * ask for a free level and fire the ad event that answers it. Rows and their parts are reached by
 * child index, so the order of children is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "progression/Upgrade.h"
#include "support/GameWorldTest.h"
#include "support/ScriptedAdNetwork.h"

namespace {

using platform::AdEvent;
using platform::GameObject;

// The game on a small upgrade table: three lift-speed levels, two earning levels and a single
// offline-income level.
class UpgradeScreen : public GameWorldTest {
  protected:
    // The money goes into the store before Boot and the table is set before Start, so both are in
    // place when the game starts. A test may call this repeatedly; each call boots anew.
    void StartWith(float money) {
        store.SetFloat("money", money);
        Boot();
        world->AddAdService();
        world->ads.rewardedAvailable = true;
        player().upgradeData = &upgrades;
        world->Start();
        // The badge was first counted at creation, on the shipped table.
        gameManager().GetUpgradeAvailable();
        Open();
    }
    // Init has to follow the table assignment, since it fills the rows from that table. The
    // restart test calls this by itself, because StartWith would overwrite the saved money.
    void Open() {
        gameManager().GetUpgrade();
        Upgrade::SharedInstance()->upgradeData = &upgrades;
        Upgrade::SharedInstance()->Init();
    }

    // Index 0 is lift speed, 1 earning and 2 offline income, the same numbers UpgradeStat and
    // UpgradeStatFree take.
    GameObject& Row(int index) const {
        return Upgrade::SharedInstance()->gameObject().child(static_cast<std::size_t>(index));
    }
    static std::string Value(GameObject& row) {
        return row.child(3).GetComponent<platform::Text>()->text;
    }
    static GameObject& Buy(GameObject& row) { return row.child(5).child(0); }
    static std::string Price(GameObject& row) {
        return Buy(row).child(1).GetComponent<platform::Text>()->text;
    }
    // All three must hold: the money button is hidden, the marker beside it shows, and the ad
    // button is hidden too.
    static bool AtMaximum(GameObject& row) {
        return !Buy(row).activeSelf() && row.child(5).child(1).activeSelf() &&
               !row.child(6).child(3).activeSelf();
    }
    GameObject& Badge() const { return *gameManager().upgradeCount; }
    // A hidden badge reads as an empty string, so a badge showing "0" would not pass for none.
    std::string BadgeCount() const {
        return Badge().activeSelf() ? Badge().child(0).GetComponent<platform::Text>()->text : "";
    }

    // Each record is level, value and the price of reaching that level: {2, 2.5, 300} means 300
    // buys level 2, which shows 2.5. The player and the screen keep a pointer to this table.
    UpgradeDataSO upgrades{{{1, 3.0f, 0.0f}, {2, 2.5f, 300.0f}, {3, 2.0f, 900.0f}},
                           {{1, 1.0f, 0.0f}, {2, 1.5f, 500.0f}},
                           {{1, 0.25f, 0.0f}}};
};

TEST_F(UpgradeScreen, FreshSaveShowsLevelOneAndTheNextPrices) {
    StartWith(0.0f);
    EXPECT_EQ(Value(Row(0)), "3");
    EXPECT_EQ(Price(Row(0)), "300");
    EXPECT_EQ(Value(Row(1)), "1");
    EXPECT_EQ(Price(Row(1)), "500");
    // A single-record list is at its maximum from the start; 0.25 reads as a percentage.
    EXPECT_EQ(Value(Row(2)), "%25");
    EXPECT_TRUE(AtMaximum(Row(2)));
    EXPECT_FALSE(AtMaximum(Row(0)));
    EXPECT_FALSE(Buy(Row(0)).GetComponent<platform::Button>()->interactable);
    EXPECT_FLOAT_EQ(Buy(Row(0)).GetComponent<platform::Image>()->color.a, 100.0f / 255.0f);
    EXPECT_EQ(BadgeCount(), "");
}

// The badge counts a stat only when its next price is strictly below the money.
TEST_F(UpgradeScreen, BadgeCountsStrictlyCheaperLevels) {
    struct Case {
        float money;
        const char* count;
    };
    // 300 only equals the lift-speed price, 300.5 passes it but not earning's 500, and 501 passes
    // both. Offline income has no next level to count.
    for (const Case c : {Case{300.0f, ""}, Case{300.5f, "1"}, Case{501.0f, "2"}}) {
        SCOPED_TRACE(c.money);
        StartWith(c.money);
        EXPECT_EQ(BadgeCount(), c.count);
    }
}

// Buying accepts equality, unlike the badge, which shows nothing at exactly 300.
TEST_F(UpgradeScreen, MoneyEqualToThePriceBuysTheLevelAndLeavesNothing) {
    StartWith(300.0f);
    EXPECT_TRUE(Buy(Row(0)).GetComponent<platform::Button>()->interactable);

    Buy(Row(0)).GetComponent<platform::Button>()->Click();

    EXPECT_EQ(store.GetInt("liftSpeedUpgradeLevel"), 2);
    EXPECT_EQ(Upgrade::SharedInstance()->liftSpeedUpgradeLevel, 2);
    EXPECT_EQ(player().liftSpeedUpgradeLevel, 2);
    EXPECT_FLOAT_EQ(player().money, 0.0f);
    EXPECT_EQ(Value(Row(0)), "2.5");
    EXPECT_EQ(Price(Row(0)), "900");
    EXPECT_EQ(world->audio.lastOneShot(), player().upgradeUnlockSound.file);
}

TEST_F(UpgradeScreen, TooLittleMoneyKeepsLevelMoneyAndRows) {
    StartWith(299.0f);
    // Counted after the start, so sounds played until then don't matter.
    const std::size_t sounds = world->audio.oneShotCount();

    // Called directly instead of through the button, so the refusal tested is the method's own.
    Upgrade::SharedInstance()->UpgradeStat(0);

    EXPECT_FALSE(store.HasKey("liftSpeedUpgradeLevel"));
    EXPECT_EQ(player().liftSpeedUpgradeLevel, 1);
    EXPECT_FLOAT_EQ(player().money, 299.0f);
    EXPECT_EQ(Value(Row(0)), "3");
    EXPECT_EQ(Price(Row(0)), "300");
    EXPECT_EQ(world->audio.oneShotCount(), sounds);
}

TEST_F(UpgradeScreen, TopLevelShowsMaxAndLeavesTheBadge) {
    // The two levels cost 300 and 900, leaving 3800, still above earning's 500.
    StartWith(5000.0f);
    Upgrade::SharedInstance()->UpgradeStat(0);
    Upgrade::SharedInstance()->UpgradeStat(0);
    EXPECT_EQ(store.GetInt("liftSpeedUpgradeLevel"), 3);
    EXPECT_TRUE(AtMaximum(Row(0)));
    EXPECT_EQ(Value(Row(0)), "2");
    // Only earning is left to buy.
    EXPECT_EQ(BadgeCount(), "1");
}

TEST_F(UpgradeScreen, BoughtLevelSurvivesARestart) {
    StartWith(300.0f);
    Upgrade::SharedInstance()->UpgradeStat(0);

    // Only the store carries the level over this second boot.
    Boot();
    player().upgradeData = &upgrades;
    world->Start();
    Open();

    EXPECT_EQ(player().liftSpeedUpgradeLevel, 2);
    EXPECT_EQ(Value(Row(0)), "2.5");
    EXPECT_EQ(Price(Row(0)), "900");
}

TEST_F(UpgradeScreen, EarnedAdGivesAFreeLevel) {
    StartWith(0.0f);
    Upgrade::SharedInstance()->UpgradeStatFree(1);
    EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_upgrade_earning");

    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_upgrade_earning");
    world->driver.RunSeconds(0.1);

    EXPECT_EQ(store.GetInt("earningUpgradeLevel"), 2);
    EXPECT_EQ(player().earningUpgradeLevel, 2);
    EXPECT_FLOAT_EQ(player().money, 0.0f);
    EXPECT_FALSE(Upgrade::SharedInstance()->_isFree);
}

// Each row shows its stat's level in an element after the named ones, which keep their place.
TEST_F(UpgradeScreen, EachRowShowsItsCurrentLevelAfterItsNamedChildren) {
    StartWith(300.0f);
    world->driver.RunFrames(1);
    auto level = [this](int row) { return Row(row).child(7).GetComponent<platform::Text>()->text; };
    EXPECT_EQ(level(0), "Lv 1");
    EXPECT_EQ(level(1), "Lv 1");
    Buy(Row(0)).GetComponent<platform::Button>()->Click();
    Upgrade::SharedInstance()->UpgradeStatFree(1);
    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_upgrade_earning");
    world->driver.RunFrames(1);
    EXPECT_EQ(level(0), "Lv 2");
    EXPECT_EQ(level(1), "Lv 2");
    EXPECT_EQ(level(2), "Lv 1");
    EXPECT_EQ(Value(Row(0)), "2.5");  // child 3 is still the value
}

TEST_F(UpgradeScreen, AdNotEarnedChangesNothing) {
    StartWith(0.0f);
    // Both failures run in one world, so the first must leave _isFree cleared for the second.
    for (const AdEvent::Kind failure :
         {AdEvent::Kind::RewardedClosed, AdEvent::Kind::RewardedShowFailed}) {
        Upgrade::SharedInstance()->UpgradeStatFree(0);
        world->ads.Fire(failure, "watch_ads_upgrade_lift_speed");
        world->driver.RunSeconds(0.1);
        EXPECT_FALSE(store.HasKey("liftSpeedUpgradeLevel"));
        EXPECT_FALSE(Upgrade::SharedInstance()->_isFree);
    }
}

// A free level asked for one level below the top arrives after the top was bought.
TEST_F(UpgradeScreen, LateFreeLevelStopsAtTheTop) {
    // The ad is requested at level 2, but money buys level 3 before the reward arrives. The table
    // has no fourth record, so the reward must leave the level at 3.
    StartWith(5000.0f);
    Upgrade::SharedInstance()->UpgradeStat(0);
    Upgrade::SharedInstance()->UpgradeStatFree(0);
    Upgrade::SharedInstance()->UpgradeStat(0);

    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_upgrade_lift_speed");
    world->driver.RunSeconds(0.1);

    EXPECT_EQ(store.GetInt("liftSpeedUpgradeLevel"), 3);
    EXPECT_EQ(player().liftSpeedUpgradeLevel, 3);
}

// Open, the screen takes every press on the main screen, the settings gear's and the upgrade
// button's among them (interface pixels, y up).
TEST_F(UpgradeScreen, OpenScreenCoversTheMainScreen) {
    StartWith(0.0f);
    const GameObject* screen = gameManager().upgradeScreen;
    for (const platform::Vec2 point : {platform::Vec2{370.0f, 505.0f}, {370.0f, 625.0f}}) {
        // The hit may be a nested child, so the loop climbs its parents. A press that lands
        // elsewhere, or on nothing, ends at null and fails.
        const GameObject* hit = world->engine.pointerRouter().HitTest(point);
        while (hit && hit != screen) hit = hit->parent();
        EXPECT_EQ(hit, screen);
    }
}

TEST_F(UpgradeScreen, CloseButtonHidesTheScreen) {
    StartWith(0.0f);
    GameObject& screen = *gameManager().upgradeScreen;
    // Without this, a screen that never opened would pass the last check.
    ASSERT_TRUE(screen.activeSelf());
    screen.FindDescendant("Close")->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
