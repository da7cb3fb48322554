#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/CalculateHeight.h"
#include "model/CatalogLoader.h"
#include "platform/services/Assets.h"
#include "platform/world/Shape.h"
#include "support/GameWorld.h"

namespace {

class ShippedCatalogsTest : public ::testing::Test {
  protected:
    static const Catalogs& Shipped() {
        static const Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
        return catalogs;
    }
};

TEST_F(ShippedCatalogsTest, LoadWithEnoughContent) {
    ASSERT_NO_THROW(Shipped());
    EXPECT_GE(Shipped().weights.weight.size(), 20u);
    EXPECT_GE(Shipped().hats.fashion.size(), 8u);
    EXPECT_GE(Shipped().heights.height.size(), 4u);
    for (const auto* list : {&Shipped().upgrades.liftSpeed, &Shipped().upgrades.earning,
                             &Shipped().upgrades.offlineIncome}) {
        ASSERT_EQ(list->size(), 20u);
        // Level 1 is where every player starts.
        EXPECT_EQ(list->front().price, 0.0f);
    }
}

TEST_F(ShippedCatalogsTest, LadderGetsHeavierAndDearer) {
    const auto& weights = Shipped().weights.weight;
    // The earning factor is floored per lift, so a first weight below 1 would lift nothing.
    EXPECT_GE(weights.front().strengthToLift, 1.0f);
    for (std::size_t i = 1; i < weights.size(); ++i) {
        EXPECT_GT(weights[i].strengthToLift, weights[i - 1].strengthToLift) << weights[i].name;
        EXPECT_GT(weights[i].unlockMoney, weights[i - 1].unlockMoney) << weights[i].name;
    }
}

// The weights keep their world size while the character grows, so each model is made big enough
// to stay in sight at the height ten of its lifts bring. At growth g (a fifth of the height) the
// shipped camera shows one unit of the model at 120 / g pixels.
TEST_F(ShippedCatalogsTest, EachWeightStaysInSightAtTheHeightOfTenOfItsLifts) {
    GameWorld world;
    for (const WeightData& weight : Shipped().weights.weight) {
        platform::GameObject& model = world.engine.CreateObject(weight.name);
        weight.weightPrefab(model);
        float extent = 0.0f;
        for (std::size_t i = 0; i < model.childCount(); ++i) {
            const auto* shape = model.child(i).GetComponent<platform::Shape>();
            if (shape) extent = std::max({extent, shape->size.x, shape->size.y});
        }
        const float growth =
            CalculateHeight(10.0f * weight.strengthToLift, Shipped().heights) / 5.0f;
        EXPECT_GE(extent * 120.0f / growth, 24.0f) << weight.name;
    }
}

TEST_F(ShippedCatalogsTest, UpgradesImproveAndCostMoreEachLevel) {
    const auto& u = Shipped().upgrades;
    for (std::size_t i = 1; i < 20; ++i) {
        EXPECT_LT(u.liftSpeed[i].value, u.liftSpeed[i - 1].value) << "liftSpeed level " << i + 1;
        EXPECT_GT(u.earning[i].value, u.earning[i - 1].value) << "earning level " << i + 1;
        EXPECT_GT(u.offlineIncome[i].value, u.offlineIncome[i - 1].value)
            << "offlineIncome level " << i + 1;
        for (const auto* list : {&u.liftSpeed, &u.earning, &u.offlineIncome}) {
            EXPECT_GT((*list)[i].price, (*list)[i - 1].price) << "level " << i + 1;
        }
    }
    EXPECT_EQ(u.earning.front().value, 1.0f);
    EXPECT_LE(u.offlineIncome.back().value, 1.0f);
}

TEST_F(ShippedCatalogsTest, NoHatNameHidesInsideAnother) {
    // Putting on a hat finds it in the unlocked list by a substring test, so "Cap" would also
    // match "Baseball Cap".
    const auto& hats = Shipped().hats.fashion;
    for (const auto& a : hats) {
        for (const auto& b : hats) {
            if (&a == &b) continue;
            EXPECT_EQ(b.name.find(a.name), std::string::npos) << a.name << " in " << b.name;
        }
    }
}

}  // namespace
