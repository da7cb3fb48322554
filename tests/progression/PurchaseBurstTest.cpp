#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Text.h"
#include "progression/Bag.h"
#include "progression/PurchaseBurst.h"
#include "progression/Upgrade.h"
#include "support/GameWorldTest.h"
#include "support/ScriptedAdNetwork.h"

namespace {

using platform::AdEvent;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

// The shipped game, its ladder at the Iron Kettlebell (next: the Medicine Ball, which an ad
// unlocks) or at the start (next: the Blue Dumbbell, money only).
class PurchaseBurstTest : public GameWorldTest {
  protected:
    void StartWith(float money, const char* owned = "Pink Dumbbell",
                   const char* current = "Pink Dumbbell") {
        store.SetFloat("money", money);
        store.SetString("unlockedWeightProgress", owned);
        store.SetString("currentWeight", current);
        Boot();
        world->AddAdService();
        world->ads.rewardedAvailable = true;
        world->Start();
        world->driver.RunFrames(1);
    }
    void StartAtTheKettlebell() {
        StartWith(0.0f, "Pink Dumbbell,Blue Dumbbell,Iron Kettlebell", "Iron Kettlebell");
    }

    PurchaseBurst& burst() const { return *PurchaseBurst::SharedInstance(); }
    GameObject& LiveCell(std::string_view name) const {
        GameObject& row = *gameManager().parent;
        for (std::size_t i = 0; i < row.childCount(); ++i) {
            GameObject& cell = row.child(i);
            if (!cell.destroyPending() && cell.name() == name) return cell;
        }
        throw std::runtime_error("no cell " + std::string(name));
    }
    static void Click(GameObject& button) { button.GetComponent<platform::Button>()->Click(); }
    GameObject& UpgradeRow(int index) const {
        return Upgrade::SharedInstance()->gameObject().child(static_cast<std::size_t>(index));
    }
    void OpenUpgrades() {
        world->PressButton("Upgrade Button");
        world->driver.RunFrames(1);
    }
    const FashionData& Hat(std::string_view name) const {
        for (const FashionData& hat : gameManager().fashionData->fashion) {
            if (hat.name == name) return hat;
        }
        throw std::runtime_error("no hat " + std::string(name));
    }
    const WeightData& Weight(std::string_view name) const {
        for (const WeightData& weight : gameManager().weightData->weight) {
            if (weight.name == name) return weight;
        }
        throw std::runtime_error("no weight " + std::string(name));
    }
    // Opens the hat page and focuses the named hat's cell.
    void FocusHat(std::string_view name) {
        world->PressButton("Bag Button");
        world->driver.RunFrames(1);
        world->PressButton("HATS");
        world->driver.RunFrames(1);
        GameObject& grid = *Bag::SharedInstance()->fashionItemsBox;
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            GameObject& cell = grid.child(i);
            if (!cell.destroyPending() &&
                cell.child(1).GetComponent<platform::Text>()->text == name) {
                Click(cell);
                world->driver.RunFrames(1);
                return;
            }
        }
        throw std::runtime_error("no hat cell " + std::string(name));
    }
    GameObject& HatButton() const { return Bag::SharedInstance()->selectedFashionBox->child(3); }

    // A burst is flying from the element's middle in the colour: every spark shows, the sparks
    // round the middle, every other one in the colour itself and the rest lighter. A frame
    // later they have flown out.
    void ExpectBurst(const GameObject& near, Color colour) {
        ASSERT_TRUE(burst().playing());
        const Vec2 centre = platform::ScreenRect::Of(near).Centre();
        Vec2 sum;
        for (std::size_t i = 0; i < burst().pooledObjects.size(); ++i) {
            const GameObject& spark = *burst().pooledObjects[i];
            ASSERT_TRUE(spark.activeInHierarchy());
            sum = sum + platform::ScreenRect::Of(spark).Centre();
            const Color shown = spark.GetComponent<platform::Image>()->color;
            if (i % 2 == 0) {
                EXPECT_EQ((Color{shown.r, shown.g, shown.b, colour.a}), colour);
            } else {
                EXPECT_GE(shown.r + shown.g + shown.b, colour.r + colour.g + colour.b);
            }
        }
        const Vec2 middle = sum * (1.0f / static_cast<float>(burst().pooledObjects.size()));
        EXPECT_NEAR(middle.x, centre.x, 0.5f);
        EXPECT_NEAR(middle.y, centre.y, 0.5f);

        world->driver.RunFrames(5);
        const Vec2 first = platform::ScreenRect::Of(*burst().pooledObjects[0]).Centre();
        EXPECT_GT(std::hypot(first.x - centre.x, first.y - centre.y), 5.0f);
    }
    // Within a second every spark is hidden again and no object was added.
    void ExpectEnds() {
        const std::size_t sparks = burst().gameObject().childCount();
        world->driver.RunSeconds(1.0);
        EXPECT_FALSE(burst().playing());
        for (const GameObject* spark : burst().pooledObjects) {
            EXPECT_FALSE(spark->activeSelf());
        }
        EXPECT_EQ(burst().gameObject().childCount(), sparks);
        EXPECT_EQ(burst().pooledObjects.size(), sparks);
    }
    void ExpectNoBurst() {
        EXPECT_FALSE(burst().playing());
        for (const GameObject* spark : burst().pooledObjects) EXPECT_FALSE(spark->activeSelf());
    }
};

TEST_F(PurchaseBurstTest, NothingFliesBeforeAPurchase) {
    StartWith(0.0f);
    EXPECT_EQ(burst().pooledObjects.size(), 16u);
    ExpectNoBurst();
}

// The weight bursts in its catalog colour over the ladder's cell it now shows in.
TEST_F(PurchaseBurstTest, AWeightBoughtWithMoneyBurstsOverItsCell) {
    StartWith(1500.0f);
    Click(LiveCell("Next Weight").child(1));
    EXPECT_EQ(store.GetString("currentWeight"), "Blue Dumbbell");
    ExpectBurst(LiveCell("Current Weight"), Weight("Blue Dumbbell").iconColor);
    ExpectEnds();
}

TEST_F(PurchaseBurstTest, AWeightUnlockedByAnAdBurstsOnceTheAdIsEarned) {
    StartAtTheKettlebell();
    Click(LiveCell("Next Weight").child(4));
    world->driver.RunFrames(1);
    ExpectNoBurst();  // the ad is still up
    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_get_new_weight");
    EXPECT_EQ(store.GetString("currentWeight"), "Medicine Ball");
    ExpectBurst(LiveCell("Current Weight"), Weight("Medicine Ball").iconColor);
    ExpectEnds();
}

// A level bought bursts over the button it was bought with, in the upgrade's own colour.
TEST_F(PurchaseBurstTest, AnUpgradeBurstsOverItsButtonInItsColour) {
    StartWith(300.0f);
    OpenUpgrades();
    Click(UpgradeRow(0).child(5).child(0));
    EXPECT_EQ(store.GetInt("liftSpeedUpgradeLevel"), 2);
    ExpectBurst(UpgradeRow(0).child(5).child(0), kLiftSpeedBlue);
    ExpectEnds();

    Click(UpgradeRow(1).child(6).child(3));
    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_upgrade_earning");
    EXPECT_EQ(store.GetInt("earningUpgradeLevel"), 2);
    ExpectBurst(UpgradeRow(1).child(6).child(3), kEarningOrange);
    ExpectEnds();

    Click(UpgradeRow(2).child(6).child(3));
    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_upgrade_offline_income");
    ExpectBurst(UpgradeRow(2).child(6).child(3), kOfflineMoon);
}

// A hat is the player's as soon as it is taken; it bursts over the bag's button at once.
TEST_F(PurchaseBurstTest, AHatUnlockedBurstsOverTheBagsButton) {
    StartWith(0.0f);
    FocusHat("Baseball Cap");
    ExpectNoBurst();
    Click(HatButton());
    EXPECT_EQ(store.GetString("currentFashion"), "Baseball Cap");
    ExpectBurst(HatButton(), Hat("Baseball Cap").iconColor);
    ExpectEnds();
}

// A burst while one flies takes its sparks over, from the new place in the new colour.
TEST_F(PurchaseBurstTest, ANewBurstTakesTheSparksOver) {
    StartWith(2000.0f);
    OpenUpgrades();
    Click(UpgradeRow(0).child(5).child(0));
    world->driver.RunFrames(3);
    Click(UpgradeRow(2).child(5).child(0));
    ExpectBurst(UpgradeRow(2).child(5).child(0), kOfflineMoon);
    ExpectEnds();
}

// What is refused or is no purchase shows nothing.
TEST_F(PurchaseBurstTest, NothingBurstsWhenAPurchaseIsRefused) {
    StartWith(1499.0f);
    Click(LiveCell("Next Weight").child(1));  // short of the price
    world->driver.RunFrames(1);
    ExpectNoBurst();

    player().money = 299.0f;  // a lift-speed level costs 300
    store.SetFloat("money", 299.0f);
    OpenUpgrades();
    Upgrade::SharedInstance()->UpgradeStat(0);
    world->driver.RunFrames(1);
    ExpectNoBurst();
    for (const AdEvent::Kind failure :
         {AdEvent::Kind::RewardedClosed, AdEvent::Kind::RewardedShowFailed}) {
        Click(UpgradeRow(0).child(6).child(3));
        world->ads.Fire(failure, "watch_ads_upgrade_lift_speed");
        world->driver.RunFrames(1);
        ExpectNoBurst();
    }
    EXPECT_EQ(store.GetInt("liftSpeedUpgradeLevel", 1), 1);
}

TEST_F(PurchaseBurstTest, NothingBurstsWhenAnAdUnlockIsNotEarnedOrAnOwnedItemIsWorn) {
    StartAtTheKettlebell();
    for (const AdEvent::Kind failure :
         {AdEvent::Kind::RewardedClosed, AdEvent::Kind::RewardedShowFailed}) {
        Click(LiveCell("Next Weight").child(4));
        world->ads.Fire(failure, "watch_ads_get_new_weight");
        world->driver.RunFrames(1);
        ExpectNoBurst();
    }
    EXPECT_EQ(store.GetString("currentWeight"), "Iron Kettlebell");

    // Wearing the hat every player owns is no purchase.
    FocusHat("No Hat");
    Click(HatButton());
    world->driver.RunFrames(1);
    ExpectNoBurst();
}

}  // namespace
