/*
 * Checks how strength turns into feet across a table of height bands, including band borders,
 * negative strength, a single band and an empty table.
 */
#include <gtest/gtest.h>

#include "model/CalculateHeight.h"

namespace {

struct Case {
    float strength;
    float feet;
};

// Each pair is a band's starting height and the strength one foot costs in it. Strength 500 pays
// 50 for 5 to 10 ft and 200 for 10 to 20 ft, and the remaining 250 buys 5 ft at 50 each, giving
// 25.
const HeightDataSO kThreeBands{{{5.0f, 10.0f}, {10.0f, 20.0f}, {20.0f, 50.0f}}};

class CalculateHeightTest : public ::testing::TestWithParam<Case> {};

TEST_P(CalculateHeightTest, SpendsStrengthBandByBand) {
    EXPECT_FLOAT_EQ(CalculateHeight(GetParam().strength, kThreeBands), GetParam().feet)
        << "strength " << GetParam().strength;
}

INSTANTIATE_TEST_SUITE_P(ThreeBands, CalculateHeightTest,
                         ::testing::Values(Case{0.0f, 5.0f}, Case{30.0f, 8.0f}, Case{100.0f, 12.5f},
                                           Case{500.0f, 25.0f},
                                           // Exactly a band's cost lands on the next band's start.
                                           Case{50.0f, 10.0f}, Case{250.0f, 20.0f},
                                           // The last band has no top.
                                           Case{50250.0f, 1020.0f},
                                           // Negative strength reads below the first band.
                                           Case{-10.0f, 4.0f}));

TEST(CalculateHeightEdgeTest, OneBandGrowsLinearlyWithoutBound) {
    const HeightDataSO one{{{3.0f, 2.0f}}};
    EXPECT_FLOAT_EQ(CalculateHeight(10.0f, one), 8.0f);
    EXPECT_FLOAT_EQ(CalculateHeight(2e9f, one), 1e9f + 3.0f);
}

TEST(CalculateHeightEdgeTest, NoBandsGiveZero) {
    EXPECT_EQ(CalculateHeight(100.0f, HeightDataSO{}), 0.0f);
}

}  // namespace
