#include <gtest/gtest.h>

#include "model/CatalogLoader.h"
#include "model/GreedyPlayer.h"
#include "platform/core/Assets.h"

// Checks the shipped economy against its tuning goals with the greedy model player.
namespace {

constexpr double kDay = 24 * 3600.0;

class BalanceTest : public ::testing::Test {
  protected:
    const Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
};

TEST_F(BalanceTest, NewPlayerReachesTheSkyFadeWithinMinutes) {
    const Milestones outcome = Play(catalogs, GreedyPlayer{});
    ASSERT_TRUE(outcome.skyFadeStartAt && outcome.skyFadeEndAt);
    EXPECT_LE(*outcome.skyFadeStartAt, 3 * 60.0);
    EXPECT_LE(*outcome.skyFadeEndAt, 10 * 60.0);
}

TEST_F(BalanceTest, LastWeightTakesWeeksButStaysInReach) {
    // Non-stop tapping: more than a day and a half of pure play.
    const double nonStop = Play(catalogs, GreedyPlayer{}).lastWeightAt;
    EXPECT_GE(nonStop, 36 * 3600.0);
    EXPECT_LE(nonStop, 120 * 3600.0);
    // An hour a day with the offline credit for the rest: two weeks or more.
    const double daily = Play(catalogs, GreedyPlayer{.sessionSeconds = 3600.0}).lastWeightAt;
    EXPECT_GE(daily, 14 * kDay);
    EXPECT_LE(daily, 60 * kDay);
}

}  // namespace
