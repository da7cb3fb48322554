/*
 * Pins how the report words its numbers: credits in the milestone table and play times.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/SimulationReport.h"

namespace {

TEST(SimulationReportTest, AmountsReadAsTheGameWritesThem) {
    SimulationResult result;
    result.player = "engaged";
    result.days = 30;
    result.sessions = 120;
    result.playSeconds = 60.0 * 3600.0;
    // The first and last credits are quoted: 243730087936 / 1e9 is 243.73, written 243.7B.
    result.offlineCredits = {812.0f, 243730087936.0f};
    const std::string table = SimulationReport::MilestoneTable(result);
    EXPECT_NE(table.find("Offline credit on return: 812 strength the first time, 243.7B the "
                         "last.\n"),
              std::string::npos)
        << table;
}

TEST(SimulationReportTest, PlayTimeTakesTheUnitThatReadsBest) {
    // 59.4 s rounds to 59; 750 / 60 = 12.5 min; 11520 / 3600 = 3.2 h.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{45.0, "45 s"}, {59.4, "59 s"}, {750.0, "12.5 min"}, {11520.0, "3.2 h"}};
    for (const auto& c : cases) EXPECT_EQ(SimulationReport::PlayTime(c.seconds), c.text);
}

}  // namespace
