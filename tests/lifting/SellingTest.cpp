/*
 * Drives the sale of strength for money through the scene's real buttons, both the plain sale and
 * the one multiplied by a rewarded ad. A test adjusts the store first, calls world.Start(), then
 * presses buttons and fires ad events by hand. Results are read back from the player's fields, the
 * store, the log lines and the calls recorded by the ad network. The tests move time forward only
 * through world.driver, so waits such as the 40 s button pause are stepped rather than slept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "lifting/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Material.h"
#include "shell/GameManager.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"
#include "support/ScriptedAdNetwork.h"

namespace {

using platform::AdEvent;
using platform::GameObject;

// Events() uses this prefix to tell analytics lines from the rest of the log, so it has to match
// the logged text exactly, spaces included.
constexpr std::string_view kEventPrefix = "<color=yellow>Log firebase : ";

// The gameplay scene with the ad service beside it, as the loading scene leaves it, on a
// scripted ad network. The player holds 1,234 unsold strength unless a test says otherwise.
class SellingTest : public testing::Test {
  protected:
    // The world is not started here, so a test body can still overwrite these stored values before
    // it calls world.Start().
    SellingTest() {
        store.SetFloat("currentStrength", 1234.0f);
        world.AddAdService();
        network.rewardedAvailable = true;
    }

    PlayerController& player() { return world.player(); }
    // The name must belong to an object in the active scene, because the pointer from Find is
    // dereferenced directly.
    GameObject& Object(std::string_view name) { return *world.engine.activeScene()->Find(name); }
    void Press(std::string_view button) {
        Object(button).GetComponent<platform::Button>()->Click();
    }

    // The analytics events sent since the log was last cleared, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& line : world.log.Lines()) {
            if (!line.text.starts_with(kEventPrefix)) continue;
            std::string name = line.text.substr(kEventPrefix.size());
            // The event name ends at the next '<', where markup resumes. With no '<' left, find
            // gives npos and substr keeps the whole rest.
            events.push_back(name.substr(0, name.find('<')));
        }
        return events;
    }

    // Runs the given game-clock seconds and notes when each money pickup took off, counted from
    // now.
    std::vector<double> PickupLaunches(double seconds) {
        GameObject& pool = Object("Money Pickups");
        // Everything counts as inactive beforehand, so a pickup already flying when this is called
        // is recorded at time 0.
        std::vector<bool> wasActive(pool.childCount(), false);
        std::vector<double> launches;
        // Adding 0.5 before the cast rounds to the nearest whole frame, so a quotient that lands
        // just under an integer does not lose one.
        const int frames = static_cast<int>(seconds / GameWorld::kFrameSeconds + 0.5);
        // The loop samples once more than it runs frames: the first look comes before any frame
        // and the last one after the final frame.
        for (int frame = 0; frame <= frames; ++frame) {
            for (std::size_t i = 0; i < pool.childCount(); ++i) {
                const bool active = pool.child(i).activeSelf();
                // Only the change from inactive to active counts, so a pickup that is switched off
                // and sent out again adds a second launch.
                if (active && !wasActive[i]) launches.push_back(frame * GameWorld::kFrameSeconds);
                wasActive[i] = active;
            }
            if (frame < frames) world.driver.RunFrames(1);
        }
        return launches;
    }

    // Presses the boosted-sell button and earns the reward for the placement it asked for.
    void WinBoostedSale() {
        // The press has to come first: it makes the ad request from which LastPlacement() then
        // reads the placement to reward.
        Press("Selling Boost");
        network.Fire(AdEvent::Kind::RewardedRewarded, LastPlacement());
    }
    std::string LastPlacement() const {
        // Calls read like "ShowRewardedVideo watch_ads_x5selling", and the part after the first
        // space is the placement. At least one call must have been recorded.
        const std::string& call = network.calls.back();
        return call.substr(call.find(' ') + 1);
    }

    // Declaration order matters here: world is constructed from store, and network binds to a
    // member of world.
    platform::MemoryStore store;
    GameWorld world{store};
    ScriptedAdNetwork& network = world.ads;
};

TEST_F(SellingTest, PlainSaleTurnsAllStrengthIntoMoneyAndSendsPickups) {
    world.Start();
    // Dropping the start-up lines lets the exact comparison with Events() below cover the sale
    // alone.
    world.log.Clear();

    Press("Sell");

    EXPECT_FLOAT_EQ(player().money, 1234.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("money"), 1234.0f);
    EXPECT_EQ(player().moneyText->text, "1.23K");
    EXPECT_FLOAT_EQ(player().currentStrength, 0.0f);
    EXPECT_TRUE(store.HasKey("currentStrength"));
    // The default of -1 would show up if the key were absent, so this proves that a zero was
    // really written.
    EXPECT_FLOAT_EQ(store.GetFloat("currentStrength", -1.0f), 0.0f);
    EXPECT_EQ(player().strengthText->text, "0");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Behaviour_earn_currency", "Behaviour_total_click_sell"}));
    ASSERT_FALSE(world.audio.oneShots().empty());
    EXPECT_EQ(world.audio.lastOneShot(), player().exchangeMoneySound.file);
    // Ten pickups, the first at once and then one every 0.1 s.
    const std::vector<double> launches = PickupLaunches(1.5);
    // The tenth launch is due at 0.9 s, so the 1.5 s window leaves room for an unwanted eleventh
    // to be noticed.
    ASSERT_EQ(launches.size(), 10u);
    for (std::size_t i = 0; i < launches.size(); ++i) EXPECT_NEAR(launches[i], 0.1 * i, 0.015);
}

TEST_F(SellingTest, SaleShrinksTheCharacterBackAndResetsHeightAndSky) {
    world.Start();
    world.driver.RunSeconds(0.5);
    // Dim the sky and hide the score text first, so that the checks below can only pass if the
    // sale itself restores them.
    player().skyBox->SetFloat("_Exposure", 0.2f);
    player().scoreText->gameObject().SetActive(false);
    player().scoreBox->SetActive(false);

    Press("Sell");
    // The scale is checked only after this second, which gives the shrinking time to finish.
    world.driver.RunSeconds(1.0);

    EXPECT_FLOAT_EQ(player().score, 0.0f);
    EXPECT_FALSE(player().countScore);
    EXPECT_FLOAT_EQ(player().skyBox->GetFloat("_Exposure"), 1.0f);
    EXPECT_TRUE(player().scoreText->gameObject().activeSelf());
    EXPECT_EQ(player().scoreText->text, "5 ft");
    EXPECT_NEAR(player().transform().localScale().x, 2.0f, 1e-4f);
}

TEST_F(SellingTest, SaleWithNoStrengthAddsNothingButStillCountsTheClick) {
    // This replaces the fixture's 1,234 and must happen before Start().
    store.SetFloat("currentStrength", 0.0f);
    store.SetFloat("money", 50.0f);
    world.Start();
    world.log.Clear();
    // Sounds may already have played during start-up, so the test compares counts instead of
    // expecting none.
    const std::size_t soundsBefore = world.audio.oneShotCount();
    player().skyBox->SetFloat("_Exposure", 0.2f);
    player().scoreText->gameObject().SetActive(false);

    Press("Sell");

    EXPECT_FLOAT_EQ(player().money, 50.0f);
    EXPECT_TRUE(player().scoreText->gameObject().activeSelf());
    // The click is logged but no currency event is, since nothing was earned.
    EXPECT_EQ(Events(), std::vector<std::string>{"Behaviour_total_click_sell"});
    EXPECT_EQ(world.audio.oneShotCount(), soundsBefore);
    EXPECT_TRUE(PickupLaunches(1.0).empty());
    EXPECT_FLOAT_EQ(player().skyBox->GetFloat("_Exposure"), 1.0f);
}

TEST_F(SellingTest, FirstBoostedPressAsksForTheX5PlacementWithoutAnOpenEvent) {
    world.Start();
    world.log.Clear();

    Press("Selling Boost");

    EXPECT_EQ(network.calls.back(), "ShowRewardedVideo watch_ads_x5selling");
    // The full list is compared, so an additional placement-specific open event would fail here.
    EXPECT_EQ(Events(), std::vector<std::string>{"Ads_Open_video_reward"});
    EXPECT_EQ(Object("Selling Boost").GetComponentInChildren<platform::Text>()->text, "5x SELL");
}

// Each successful boosted sale multiplies the strength, hides the button for 40 s, and brings
// it back with the next offer of the cycle.
struct BoostStep {
    int multiplier;
    const char* placement;
    const char* openEvent;  // none for the first offer of a scene
    // The button text once it returns, which announces the multiplier of the following step.
    const char* nextLabel;
};

// The multipliers run 5, 2, 3, 10 and then 5 again. The fifth row proves the wrap-around, and that
// x5 does send its own open event when it is not the scene's first offer.
constexpr BoostStep kCycle[] = {
    {5, "watch_ads_x5selling", nullptr, "2x SELL"},
    {2, "watch_ads_x2selling", "Ads_Open_video_reward_x2_selling", "3x SELL"},
    {3, "watch_ads_x3selling", "Ads_Open_video_reward_x3_selling", "10x SELL"},
    {10, "watch_ads_x10selling", "Ads_Open_video_reward_x10_selling", "5x SELL"},
    {5, "watch_ads_x5selling", "Ads_Open_video_reward_x5_selling", "2x SELL"},
};

TEST_F(SellingTest, BoostedSalesWalkTheOfferCycle) {
    world.Start();
    GameObject& button = Object("Selling Boost");
    float expectedMoney = 0.0f;
    for (const BoostStep& step : kCycle) {
        SCOPED_TRACE(step.placement);
        // The previous sale left the strength at zero, so each step refills it. The running money
        // total is then 6,170, 8,638, 12,340, 24,680 and 30,850.
        player().currentStrength = 1234.0f;
        world.log.Clear();

        WinBoostedSale();
        expectedMoney += 1234.0f * static_cast<float>(step.multiplier);

        EXPECT_EQ(LastPlacement(), step.placement);
        std::vector<std::string> expected;
        if (step.openEvent) expected.push_back(step.openEvent);
        // The order is part of the check: the optional open event, the general ad event, then the
        // earning. A boosted sale sends no Behaviour_total_click_sell.
        expected.insert(expected.end(), {"Ads_Open_video_reward", "Behaviour_earn_currency"});
        EXPECT_EQ(Events(), expected);
        EXPECT_FLOAT_EQ(player().money, expectedMoney);
        EXPECT_FLOAT_EQ(store.GetFloat("money"), expectedMoney);
        EXPECT_FLOAT_EQ(player().currentStrength, 0.0f);
        EXPECT_FALSE(button.activeSelf());

        // The two runs bracket the 40 s wait: still hidden at 39.9 s, back at 40.1 s.
        world.driver.RunSeconds(39.9);
        EXPECT_FALSE(button.activeSelf());
        world.driver.RunSeconds(0.2);
        // This is an ASSERT because the next step presses this button, so going on without it
        // would make no sense.
        ASSERT_TRUE(button.activeSelf());
        EXPECT_EQ(button.GetComponentInChildren<platform::Text>()->text, step.nextLabel);
    }
}

TEST_F(SellingTest, TheBoostedSellButtonStaysAwayOnTheGameClock) {
    world.Start();
    world.driver.Focus(true);  // the app's start-up report
    GameObject& button = Object("Selling Boost");
    WinBoostedSale();

    world.driver.RunSeconds(20.0);
    world.driver.Focus(false);  // the clock stands still while the app is away
    // These 60 s must not count. The wait sees 20 + 19.9 = 39.9 s of focused time before the last
    // hidden check, and 40.1 s after the final run.
    world.driver.RunSeconds(60.0);
    EXPECT_FALSE(button.activeSelf());
    world.driver.Focus(true);
    world.driver.RunSeconds(19.9);
    EXPECT_FALSE(button.activeSelf());
    world.driver.RunSeconds(0.2);
    EXPECT_TRUE(button.activeSelf());
}

// While the button is away a greyed card in its place counts down to the next offer.
TEST_F(SellingTest, AGreyedCardCountsDownToTheNextOfferInTheButtonsPlace) {
    world.Start();
    GameObject& button = Object("Selling Boost");
    GameObject& card = *Object("Selling Boost Wait").FindDescendant("Card");
    // The text is looked up anew on every call, so the same lambda follows the countdown.
    const auto label = [&card] { return card.GetComponentInChildren<platform::Text>()->text; };
    EXPECT_FALSE(card.activeSelf());
    WinBoostedSale();
    world.driver.RunFrames(1);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_FALSE(button.activeSelf());
    EXPECT_EQ(label(), "NEXT OFFER\nIN 40 s");
    world.driver.RunSeconds(10.5);
    // About 29.5 s remain at this point and the card shows 30, so a part of a second counts as a
    // whole one.
    EXPECT_EQ(label(), "NEXT OFFER\nIN 30 s");
    EXPECT_EQ(Object("Selling Boost Wait").transform().position(), button.transform().position());
    // Together with the 10.5 s above this passes 40 s, when card and button swap back.
    world.driver.RunSeconds(29.6);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FALSE(card.activeSelf());
}

TEST_F(SellingTest, X3SaleOfTheExampleGivesItsMoneyAndNoPlainSaleEvent) {
    world.Start();
    // Setting the offer directly skips the x5 and x2 sales that would otherwise come first. The
    // expected money is 1,234 * 3 = 3,702.
    player().currentSellingBoost = 3;
    player().sellingBoostAdsPlacement = "watch_ads_x3selling";
    world.log.Clear();

    WinBoostedSale();

    EXPECT_FLOAT_EQ(player().money, 3702.0f);
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Behaviour_total_click_sell"), 0);
}

TEST_F(SellingTest, AdNotEarnedKeepsTheOfferAndTheStrength) {
    world.Start();
    struct Failure {
        const char* what;
        bool available;
        AdEvent::Kind event;
    };
    for (const Failure& failure :
         {Failure{"not ready", false, AdEvent::Kind::RewardedClosed},
          Failure{"show failed", true, AdEvent::Kind::RewardedShowFailed}}) {
        SCOPED_TRACE(failure.what);
        network.rewardedAvailable = failure.available;
        Press("Selling Boost");
        // With no ad available there is no show to report on, so the event listed in the "not
        // ready" row is never fired.
        if (failure.available) network.Fire(failure.event, "watch_ads_x5selling");
        world.driver.RunSeconds(0.1);

        EXPECT_FLOAT_EQ(player().currentStrength, 1234.0f);
        EXPECT_FLOAT_EQ(player().money, 0.0f);
        EXPECT_TRUE(Object("Selling Boost").activeSelf());
        EXPECT_EQ(player().currentSellingBoost, 5);
    }
    // After both failures a press must still ask for x5, which shows that the offer cycle did not
    // advance.
    network.rewardedAvailable = true;
    Press("Selling Boost");
    EXPECT_EQ(LastPlacement(), "watch_ads_x5selling");
}

struct MoneyChange {
    float amount;
    bool accepted;
    // The balance expected afterwards, in the player and in the store alike; a refused change
    // leaves it at the starting 100.
    float balance;
    const char* text;  // the money text
};

class UpdateMoneyTest : public SellingTest, public testing::WithParamInterface<MoneyChange> {};

TEST_P(UpdateMoneyTest, AppliesOnlyChangesThatKeepMoneyNonNegative) {
    store.SetFloat("money", 100.0f);
    world.Start();

    EXPECT_EQ(player().UpdateMoney(GetParam().amount), GetParam().accepted);

    EXPECT_FLOAT_EQ(player().money, GetParam().balance);
    EXPECT_FLOAT_EQ(store.GetFloat("money"), GetParam().balance);
    EXPECT_EQ(player().moneyText->text, GetParam().text);
}

// From 100, taking 100 lands exactly on 0 and is accepted, while taking 100.5 would give -0.5 and
// is refused. Adding 250 gives 350.
INSTANTIATE_TEST_SUITE_P(Amounts, UpdateMoneyTest,
                         testing::Values(MoneyChange{-100.0f, true, 0.0f, "0"},
                                         MoneyChange{-100.5f, false, 100.0f, "100"},
                                         MoneyChange{250.0f, true, 350.0f, "350"}));

}  // namespace
