#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameEntry.h"
#include "support/GameWorldTest.h"

namespace {

using GameSummaryTest = GameWorldTest;

// A run can end on the frame the gameplay scene appears, before the player has started.
TEST_F(GameSummaryTest, ASceneWhosePlayerHasNotStartedGivesOnlyTheSceneLine) {
    Boot();
    const std::vector<std::string> expected{"scene: Gameplay"};
    EXPECT_EQ(GameEntry::Skylift().summary(world->engine), expected);
}

TEST_F(GameSummaryTest, AStartedPlayerReportsStrengthMoneyAndHeights) {
    Start();
    const std::vector<std::string> lines = GameEntry::Skylift().summary(world->engine);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "strength: 0");
    EXPECT_EQ(lines[2], "money: 0");
    EXPECT_EQ(lines[3].rfind("height: ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("high score: ", 0), 0u);
}

}  // namespace
