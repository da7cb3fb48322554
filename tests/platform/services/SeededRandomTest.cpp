/*
 * Checks that seeded random draws stay inside their bounds and repeat from their seed. Each test
 * builds its own generator from a fixed seed, so a failure comes back on every run. Where two
 * sequences are compared, the draws must be made in the same order on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/services/SeededRandom.h"

namespace platform {
namespace {

TEST(SeededRandomTest, StaysWithinBothBounds) {
    SeededRandom random(1234);
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Each 0.01 edge is 1/500 of the width 5, so an even spread puts about 200 of the 100000 draws
    // there.
    EXPECT_LT(lowest, -1.99f);  // Spread over the whole range.
    EXPECT_GT(highest, 2.99f);
}

TEST(SeededRandomTest, SwappedBoundsAreFine) {
    SeededRandom a(7);
    SeededRandom b(7);
    for (int i = 0; i < 1000; ++i) {
        const float v = a.Range(5.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 5.0f);
        // Equality with b shows that swapping changes neither the value nor how far the generator
        // moves on.
        ASSERT_EQ(v, b.Range(1.0f, 5.0f));
    }
}

TEST(SeededRandomTest, EqualBoundsGiveThatValue) {
    SeededRandom random(1);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_TRUE(std::isnan(random.Range(std::nanf(""), 1.0f)));
}

TEST(SeededRandomTest, NarrowRangesStayInside) {
    SeededRandom random(99);
    const float lo = 1.0f;
    const float hi = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(lo, hi);
        ASSERT_TRUE(v == lo || v == hi);
    }
    for (int i = 0; i < 1000; ++i) {
        // The width, 6.8e38, is more than a float can hold; computed in float it would be
        // infinite.
        const float v = random.Range(-3.4e38f, 3.4e38f);
        ASSERT_TRUE(std::isfinite(v));
    }
}

TEST(SeededRandomTest, TheSameSeedRepeats) {
    SeededRandom a(42);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.Range(0.0f, 1.0f));
    }
    a.Reseed(42);
    EXPECT_EQ(a.seed(), 42u);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0.0f, 1.0f), first[static_cast<std::size_t>(i)]);
    }
    // Fixed by the standard's mt19937: 3499211612 is its first output for seed 5489.
    SeededRandom standard(5489);
    EXPECT_FLOAT_EQ(standard.Range(0.0f, 1.0f), static_cast<float>(3499211612.0 / 4294967295.0));
    SeededRandom other(43);
    EXPECT_NE(other.Range(0.0f, 1.0f), first[0]);
}

}  // namespace
}  // namespace platform
