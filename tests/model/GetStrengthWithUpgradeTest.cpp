#include <gtest/gtest.h>

#include <limits>

#include "model/GetStrengthWithUpgrade.h"

namespace {

struct Case {
    float weight;
    int level;
    int strength;
};

// Levels 1..5 carry the factors 1, 1.5, 0.9, 0.7 and 1e10.
const UpgradeDataSO kUpgrades{
    {},
    {{1, 1.0f, 0.0f}, {2, 1.5f, 10.0f}, {3, 0.9f, 20.0f}, {4, 0.7f, 30.0f}, {5, 1e10f, 40.0f}},
    {}};

constexpr int kMax = std::numeric_limits<int>::max();

class GetStrengthWithUpgradeTest : public ::testing::TestWithParam<Case> {};

TEST_P(GetStrengthWithUpgradeTest, FloorsTheFactoredWeight) {
    const Case& c = GetParam();
    EXPECT_EQ(GetStrengthWithUpgrade(c.weight, c.level, kUpgrades), c.strength)
        << "weight " << c.weight << " level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GetStrengthWithUpgradeTest,
    ::testing::Values(Case{3.0f, 2, 4}, Case{1.0f, 3, 0}, Case{10.0f, 1, 10}, Case{2.5f, 1, 2},
                      // 0.7f × 10 is 6.99999988 exactly but 7 in single precision.
                      Case{10.0f, 4, 7},
                      // Products from 2^31 up saturate; the largest float below it still fits.
                      Case{1.0f, 5, kMax}, Case{2147483648.0f, 1, kMax},
                      Case{2147483520.0f, 1, 2147483520}, Case{-1.5f, 1, -2},
                      // A level without an earning record applies no factor.
                      Case{3.7f, 0, 3}, Case{3.7f, 6, 3}, Case{3.7f, -2, 3}));

TEST(GetStrengthWithUpgradeEdgeTest, NotANumberGivesNothing) {
    EXPECT_EQ(GetStrengthWithUpgrade(std::numeric_limits<float>::quiet_NaN(), 1, kUpgrades), 0);
}

}  // namespace
