#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "support/GameWorldTest.h"

namespace {

// SELL shows what a sale brings now, and a hand points at it while selling is what a player
// with no money should do next: the unsold strength would already buy the next weight.
class SellButtonTest : public GameWorldTest {
  protected:
    platform::GameObject& Object(std::string_view name) const {
        return *world->engine.activeScene()->Find(name);
    }
    std::string SaleText() const {
        return Object("Sell").FindDescendant("Amount")->GetComponent<platform::Text>()->text;
    }
    bool HandShown() const { return Object("Sell Hint").FindDescendant("Hand")->activeSelf(); }
    float NextPrice() const { return gameManager().weightData->weight.at(1).unlockMoney; }
};

TEST_F(SellButtonTest, ShowsTheMoneyOfASaleNow) {
    store.SetFloat("currentStrength", 1234.0f);
    Start();
    world->driver.RunFrames(1);
    EXPECT_EQ(SaleText(), "1.23K");
    player().ExchangeStrength(1);
    world->driver.RunFrames(1);
    EXPECT_EQ(SaleText(), "0");
}

struct HintCase {
    const char* name;
    float money;
    float strengthOverPrice;  // the unsold strength less the next weight's price
    bool shown;
};

class SellHintTest : public SellButtonTest, public testing::WithParamInterface<HintCase> {};

TEST_P(SellHintTest, PointsAtSellOnlyWithNoMoneyAndEnoughStrengthForTheNextWeight) {
    const HintCase& c = GetParam();
    Boot();
    store.SetFloat("money", c.money);
    store.SetFloat("currentStrength", NextPrice() + c.strengthOverPrice);
    world->Start();
    world->driver.RunFrames(2);
    EXPECT_EQ(HandShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(States, SellHintTest,
                         testing::Values(HintCase{"EnoughStrength", 0.0f, 0.0f, true},
                                         HintCase{"NotYet", 0.0f, -1.0f, false},
                                         HintCase{"MoneySaved", 1.0f, 100.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SellButtonTest, TheHandGoesOnceTheSaleIsMade) {
    Boot();
    store.SetFloat("currentStrength", NextPrice());
    world->Start();
    world->driver.RunFrames(2);
    ASSERT_TRUE(HandShown());
    player().ExchangeStrength(1);
    world->driver.RunFrames(1);
    EXPECT_FALSE(HandShown());
}

// The hint follows money saved by anyone and a weight owned by any path, the frame after.
TEST_F(SellButtonTest, TheHandFollowsTheSavedMoneyAndTheWeightsOwned) {
    Boot();
    store.SetFloat("currentStrength", NextPrice());
    world->Start();
    world->driver.RunFrames(2);
    ASSERT_TRUE(HandShown());
    store.SetFloat("money", 5.0f);
    world->driver.RunFrames(1);
    EXPECT_FALSE(HandShown());
    store.SetFloat("money", 0.0f);
    world->driver.RunFrames(1);
    EXPECT_TRUE(HandShown());

    // Once the next weight is owned the hint waits for the price of the one after it.
    const auto& ladder = gameManager().weightData->weight;
    ASSERT_GT(ladder.at(2).unlockMoney, NextPrice());
    gameManager().unlockedWeightProgress += "," + ladder.at(1).name;
    world->driver.RunFrames(1);
    EXPECT_FALSE(HandShown());
    store.SetFloat("currentStrength", ladder.at(2).unlockMoney);
    player().currentStrength = ladder.at(2).unlockMoney;
    world->driver.RunFrames(1);
    EXPECT_TRUE(HandShown());
}

}  // namespace
