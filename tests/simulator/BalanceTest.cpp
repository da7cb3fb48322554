#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/BalanceSimulation.h"
#include "simulator/PlayerProfile.h"

// Guards the early pacing of the shipped economy: the casual model player plays its first day
// (three sessions) through the real game.
namespace {

class BalanceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        casual_ = LoadPlayerProfiles(platform::AssetPath("players.json"))[0];
        day_ = BalanceSimulation(GameCatalogs(), casual_).Run(1, 1);
    }

    static std::optional<double> ReachedAt(std::string_view name) { return day_.ReachedAt(name); }

    static double SessionSeconds() { return casual_.sessionMinutes * 60.0; }

    static inline PlayerProfile casual_;
    static inline SimulationResult day_;
};

TEST_F(BalanceTest, TheFirstSessionBringsTheSecondWeightAndAFirstUpgrade) {
    ASSERT_EQ(casual_.name, "casual");
    const std::optional<double> secondWeight = ReachedAt("Weight 2:");
    const std::optional<double> firstUpgrade = ReachedAt("First upgrade");
    ASSERT_TRUE(secondWeight && firstUpgrade);
    EXPECT_LE(*secondWeight, 2 * 60.0);
    EXPECT_LE(*firstUpgrade, 3 * 60.0);
    // Not at once either: a few seconds of lifting come first.
    EXPECT_GE(*secondWeight, 15.0);
    EXPECT_GE(*firstUpgrade, 15.0);
}

TEST_F(BalanceTest, TheFirstSessionShowsTheWholeSkyFade) {
    const std::optional<double> fadeStarts = ReachedAt("Sky fade starts");
    const std::optional<double> fadeEnds = ReachedAt("Sky fade ends");
    ASSERT_TRUE(fadeStarts && fadeEnds);
    EXPECT_LE(*fadeStarts, 3 * 60.0);
    EXPECT_LT(*fadeEnds, SessionSeconds());
}

TEST_F(BalanceTest, TheFirstDayClimbsAFewWeightsButNotTheLadder) {
    const std::optional<double> fifth = ReachedAt("Weight 5:");
    ASSERT_TRUE(fifth);
    EXPECT_LT(*fifth, SessionSeconds());
    // The rest of the ladder is weeks of play: half of it is out of a first day's reach.
    const std::size_t half = GameCatalogs().weights.weight.size() / 2;
    EXPECT_FALSE(ReachedAt(fmt::format("Weight {}:", half + 1)));
}

}  // namespace
