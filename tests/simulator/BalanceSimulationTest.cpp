#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Assets.h"
#include "platform/services/NdjsonAnalytics.h"
#include "simulator/BalanceSimulation.h"
#include "simulator/SimulationReport.h"
#include "support/ServicesTestSupport.h"

namespace {

// The shipped catalogs cut down to three weights and three levels of each upgrade.
Catalogs TinyCatalogs() {
    Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
    catalogs.weights.weight.resize(3);
    for (auto* table : {&catalogs.upgrades.liftSpeed, &catalogs.upgrades.earning,
                        &catalogs.upgrades.offlineIncome}) {
        table->resize(3);
    }
    return catalogs;
}

PlayerProfile Visitor(double tapsPerSecond) {
    return {.name = "visitor",
            .sessionsPerDay = 2,
            .sessionMinutes = 2.0,
            .tapsPerSecond = tapsPerSecond,
            .adTakeRate = 0.5};
}

SimulationResult Simulate(const Catalogs& catalogs, const PlayerProfile& profile) {
    return BalanceSimulation(catalogs, profile).Run(1, 7);
}

TEST(BalanceSimulationTest, OneDayWithAFixedSeedRepeatsItsMilestones) {
    const Catalogs catalogs = TinyCatalogs();
    const SimulationResult first = Simulate(catalogs, Visitor(5.0));
    const SimulationResult second = Simulate(catalogs, Visitor(5.0));
    EXPECT_EQ(first.sessions, 2);
    EXPECT_EQ(first.timeline.size(), 3u);  // minutes 1 to 3 of four minutes' play
    EXPECT_EQ(SimulationReport::MilestoneTable(first), SimulationReport::MilestoneTable(second));
    // The day got somewhere, so the two tables agree on times, not only on "not reached": at
    // five taps a second the second weight comes within the first session.
    ASSERT_EQ(first.milestones[0].name, "Weight 2: Blue Dumbbell");
    ASSERT_TRUE(first.milestones[0].playSeconds);
    EXPECT_LT(*first.milestones[0].playSeconds, 120.0);
}

TEST(BalanceSimulationTest, TheReturnIsCreditedByTheGamesOwnOfflinePath) {
    // No taps and nothing bought: the first weight (10 a lift), an automatic lift every 3 s and
    // a tenth of them credited for the time away. The app quits at 2 min and two frames (stamp
    // 120 s), comes back 12 h after its start, and the player starts after the loading
    // scene's 3 s and a frame (43203 s): 43083 s away, 14361 lifts, 14361 strength.
    Catalogs catalogs = TinyCatalogs();
    catalogs.weights.weight[0].strengthToLift = 10.0f;
    catalogs.upgrades.liftSpeed[0].value = 3.0f;
    catalogs.upgrades.offlineIncome[0].value = 0.1f;
    for (std::size_t i = 1; i < catalogs.weights.weight.size(); ++i) {
        catalogs.weights.weight[i].unlockMoney = 1e12f;
    }
    for (auto* table : {&catalogs.upgrades.liftSpeed, &catalogs.upgrades.earning,
                        &catalogs.upgrades.offlineIncome}) {
        for (std::size_t i = 1; i < table->size(); ++i) (*table)[i].price = 1e12f;
    }
    PlayerProfile still = Visitor(0.0);
    still.adTakeRate = 0.0;
    const SimulationResult result = Simulate(catalogs, still);
    ASSERT_EQ(result.offlineCredits.size(), 1u);
    EXPECT_FLOAT_EQ(result.offlineCredits[0], 14361.0f);
}

// The save lives in memory across the sessions: the scratch folder gets the log and the
// analytics of each session, and no save file at any time.
TEST(BalanceSimulationTest, TheSaveIsKeptInMemoryAndTheLogInTheScratchFolder) {
    const platform::services_test::TempDir tmp;
    const platform::services_test::ScopedEnv scratch("TMPDIR", tmp.path().c_str());
    const Catalogs catalogs = TinyCatalogs();
    std::set<std::string> files;
    BalanceSimulation simulation(catalogs, Visitor(5.0));
    simulation.Run(1, 7, [&](double) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.path())) {
            files.insert(entry.path().filename().string());
        }
    });
    EXPECT_TRUE(files.contains("skylift.log"));
    EXPECT_TRUE(files.contains(platform::NdjsonAnalytics::FileIn(".").filename().string()));
    for (const std::string& file : files) EXPECT_FALSE(file.starts_with("saved-state")) << file;
}

}  // namespace
