/*
 * Checks how a text such as "weight.unlockMoney=0.5,1,2" is parsed into a field and its factors,
 * and how Apply loads the catalogs with that field scaled. The factors in the text are only
 * listed; the caller chooses the one to hand to Apply. Text that cannot be used has to end in a
 * std::invalid_argument whose message names the trouble.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Assets.h"
#include "simulator/CatalogVariation.h"

namespace {

// Parse and Apply share one try block, so it does not matter which of them refuses the text. An
// exception of another type passes through and fails the test. "no error" contains none of the
// expected messages, so an accepted text fails too.
std::string ErrorOf(const char* text, double factor = 1.0) {
    try {
        CatalogVariation::Parse(text).Apply(platform::AssetPath("catalogs"), factor);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(CatalogVariationTest, EachFactorScalesTheFieldInEveryRecordOfItsList) {
    const CatalogVariation variation = CatalogVariation::Parse("weight.unlockMoney=0.5,1,2");
    EXPECT_EQ(variation.name(), "weight.unlockMoney");
    EXPECT_EQ(variation.factors(), (std::vector<double>{0.5, 1.0, 2.0}));
    const Catalogs shipped = LoadCatalogs(platform::AssetPath("catalogs"));
    const Catalogs doubled = variation.Apply(platform::AssetPath("catalogs"), 2.0);
    ASSERT_EQ(doubled.weights.weight.size(), shipped.weights.weight.size());
    for (std::size_t i = 0; i < shipped.weights.weight.size(); ++i) {
        EXPECT_FLOAT_EQ(doubled.weights.weight[i].unlockMoney,
                        2.0f * shipped.weights.weight[i].unlockMoney);
        // Another field of the same record stays exactly as loaded.
        EXPECT_EQ(doubled.weights.weight[i].strengthToLift,
                  shipped.weights.weight[i].strengthToLift);
    }
    // The other lists and the factor 1 leave the catalogs as shipped, to the bit.
    const Catalogs same = variation.Apply(platform::AssetPath("catalogs"), 1.0);
    for (std::size_t i = 0; i < shipped.upgrades.earning.size(); ++i) {
        EXPECT_EQ(same.upgrades.earning[i].price, shipped.upgrades.earning[i].price);
        // Even with factor 2 a list that the variation does not name is left alone.
        EXPECT_EQ(doubled.upgrades.earning[i].price, shipped.upgrades.earning[i].price);
    }
    const Catalogs pricier =
        CatalogVariation::Parse("earning.price=1.5").Apply(platform::AssetPath("catalogs"), 1.5);
    EXPECT_FLOAT_EQ(pricier.upgrades.earning[1].price, 1.5f * shipped.upgrades.earning[1].price);
    // liftSpeed records have a price as well; the list's name keeps them out.
    EXPECT_EQ(pricier.upgrades.liftSpeed[1].price, shipped.upgrades.liftSpeed[1].price);
}

TEST(CatalogVariationTest, WhatCannotBeScaledIsRefusedWithItsName) {
    // An empty entry between commas is refused rather than skipped, and "inf" is refused although
    // it can be read as a number.
    const struct {
        const char* text;
        // A part of the message, not all of it, so a case may leave out the leading name.
        const char* error;
    } cases[] = {
        {"weight.unlockMoney", "expected LIST.FIELD=FACTOR"},
        {"unlockMoney=2", "expected LIST.FIELD=FACTOR"},
        {"weight.=2", "expected LIST.FIELD=FACTOR"},
        {"weight.unlockMoney=0", "weight.unlockMoney: factor \"0\" is not a number above 0"},
        {"weight.unlockMoney=-1", "factor \"-1\" is not a number above 0"},
        {"weight.unlockMoney=1,,2", "factor \"\" is not a number above 0"},
        {"weight.unlockMoney=2x", "factor \"2x\" is not a number above 0"},
        {"weight.unlockMoney=inf", "factor \"inf\" is not a number above 0"},
        {"wieght.unlockMoney=2", "no catalog has a list \"wieght\""},
        {"weight.unlockMony=2", "no record of \"weight\" has a field \"unlockMony\""},
        {"weight.name=2", "weight.name: name is string, not an amount"},
        {"weight.hasAd=2", "hasAd is boolean, not an amount"},
        {"earning.level=2", "level is a record's level, not an amount"},
    };
    for (const auto& c : cases) {
        // Factor 2 is passed whatever the text lists, so a bad factor such as 0 has to be caught
        // from the text itself.
        EXPECT_NE(ErrorOf(c.text, 2.0).find(c.error), std::string::npos)
            << c.text << ": " << ErrorOf(c.text, 2.0);
    }
}

}  // namespace
