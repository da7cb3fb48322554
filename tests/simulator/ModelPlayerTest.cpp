#include <gtest/gtest.h>

#include <optional>

#include "simulator/ModelPlayer.h"

namespace {

// Always playing, two taps a second. Now: (2 taps + 0.5 automatic lifts) x 10 = 25 a second.
// The next weight gives 2.5 x 40 = 100 (+75 for 600: pays back in 8 s once bought), lift speed
// 3 x 10 = 30 (+5 for 100: 20 s), earning 2.5 x 20 = 50 (+25 for 1000: 40 s).
class ModelPlayerTest : public ::testing::Test {
  protected:
    ModelPlayerTest() {
        catalogs.weights.weight = {Weight("Small", 10.0f, 0.0f), Weight("Big", 40.0f, 600.0f)};
        catalogs.upgrades.liftSpeed = {{1, 2.0f, 0.0f}, {2, 1.0f, 100.0f}};
        catalogs.upgrades.earning = {{1, 1.0f, 0.0f}, {2, 2.0f, 1000.0f}};
        catalogs.upgrades.offlineIncome = {{1, 0.1f, 0.0f}};
    }

    static WeightData Weight(const char* name, float strength, float price) {
        WeightData weight;
        weight.name = name;
        weight.strengthToLift = strength;
        weight.unlockMoney = price;
        return weight;
    }

    static ShopState Funds(float money, float strength) {
        ShopState state;
        state.money = money;
        state.strength = strength;
        return state;
    }

    Catalogs catalogs;
    const ModelPlayer player{catalogs, 2.0, 1.0};
};

TEST_F(ModelPlayerTest, BuysWhatPaysBackFastestCountingTheSavingUp) {
    struct Case {
        float money;
        float strength;
        Purchase expected;
        float price;
    };
    // With 600 at hand the weight pays back in 8 s. With nothing, saving up takes 24 s for the
    // weight (32 s in all), 4 s for lift speed (24 s) and 40 s for earning (80 s). With 100,
    // lift speed (20 s) beats the weight (20 s saving + 8 s).
    const Case cases[] = {{600.0f, 0.0f, Purchase::Weight, 600.0f},
                          {0.0f, 0.0f, Purchase::LiftSpeed, 100.0f},
                          {60.0f, 40.0f, Purchase::LiftSpeed, 100.0f}};
    for (const Case& c : cases) {
        const std::optional<ModelPlayer::Choice> best = player.Best(Funds(c.money, c.strength));
        ASSERT_TRUE(best) << c.money;
        EXPECT_EQ(best->item, c.expected) << c.money;
        EXPECT_EQ(best->price, c.price) << c.money;
    }
}

TEST_F(ModelPlayerTest, NeverSpendsMoneyItDoesNotHave) {
    // Money and unsold strength together must cover the price, to the last coin.
    EXPECT_FALSE(player.Decide(Funds(0.0f, 0.0f)));
    EXPECT_FALSE(player.Decide(Funds(60.0f, 39.0f)));
    const std::optional<ModelPlayer::Choice> bought = player.Decide(Funds(60.0f, 40.0f));
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->item, Purchase::LiftSpeed);
}

TEST_F(ModelPlayerTest, WeighsTheOfflineCreditByTheTimeAway) {
    catalogs.upgrades.offlineIncome = {{1, 0.1f, 0.0f}, {2, 0.5f, 100.0f}};
    // Away nine tenths of the day, offline income pays back first: the credit goes from
    // 0.5 lifts x 10 x 0.1 to x 0.5 a second away, 1.8 a second over the day, for 100 (56 s);
    // lift speed gains 0.1 x 5 + 0.9 x 0.5 = 0.95 (105 s).
    const ModelPlayer away(catalogs, 2.0, 0.1);
    const std::optional<ModelPlayer::Choice> best = away.Decide(Funds(100.0f, 0.0f));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->item, Purchase::OfflineIncome);
    // Always playing, the offline level gains nothing and is never picked.
    EXPECT_EQ(player.Decide(Funds(100.0f, 0.0f))->item, Purchase::LiftSpeed);
}

TEST_F(ModelPlayerTest, NothingLeftToBuyAtTheEndOfEveryList) {
    ShopState done = Funds(1e9f, 0.0f);
    done.weight = 1;
    done.liftSpeedLevel = 2;
    done.earningLevel = 2;
    EXPECT_FALSE(player.Best(done));
}

}  // namespace
