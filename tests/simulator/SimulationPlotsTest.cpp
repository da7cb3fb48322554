/*
 * Draws each chart from made-up results, without running a simulation, and checks that PNG files
 * come out. Quotes are placed in the folder, a purchase, the weight names and a player label,
 * because text handed to gnuplot has to survive them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "simulator/SimulationPlots.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::services_test::ReadBytes;
using platform::services_test::TempDir;

// Builds thirty minutes of play, ten minutes to a calendar day, with money that climbs while
// strength and height fall back to 0 every fifth minute.
SimulationResult Player(const char* name, std::size_t lastWeight) {
    SimulationResult result;
    result.player = name;
    result.skyFadeStartFt = 60.0f;
    result.skyFadeEndFt = 300.0f;
    for (std::size_t minute = 1; minute <= 30; ++minute) {
        TimelineRow row;
        row.playMinutes = static_cast<double>(minute);
        row.calendarDays = static_cast<double>(minute) / 10.0;
        row.money = static_cast<float>(minute * minute * 100);
        row.strength = static_cast<float>(minute % 5) * 40.0f;
        row.heightFt = static_cast<float>(minute % 5) * 20.0f;
        row.highScoreFt = static_cast<float>(minute) * 20.0f;
        // Integer division climbs in steps up to lastWeight: with 6, minute 4 gives 0, minute 5
        // gives 1 and minute 30 gives 6.
        row.weight = minute * lastWeight / 30;
        result.timeline.push_back(row);
        // The timeline already has its own copy, so the row can be reused; the first session then
        // runs to 30 / 3 = 10 minutes.
        row.playMinutes /= 3.0;
        result.firstSession.push_back(row);
    }
    result.firstPurchases = {{2.0, "Blue's Dumbbell"}, {4.5, "Earning 2"}};
    return result;
}

bool IsPng(const std::filesystem::path& file) {
    return ReadBytes(file).starts_with("\x89PNG\r\n\x1a\n");
}

TEST(SimulationPlotsTest, EveryChartIsAPngEvenInAFolderWithAQuoteInItsName) {
    if (!SimulationPlots::Available()) GTEST_SKIP() << SimulationPlots::kMissingAdvice;
    TempDir root;
    const std::filesystem::path dir = root / "designer's runs";
    std::filesystem::create_directories(dir);
    HeightDataSO heights;
    heights.height = {{5.0f, 10.0f}, {20.0f, 25.0f}, {100.0f, 100.0f}};

    const SimulationResult casual = Player("casual", 6);
    SimulationPlots::DrawMoneyStrength(casual, dir);
    SimulationPlots::DrawHeight(casual, heights, dir);
    SimulationPlots::DrawFirstSession(casual, dir);
    WeightDataSO weights;
    // Fourteen names cover the highest index used below, 12.
    weights.weight.resize(14);
    for (std::size_t i = 0; i < weights.weight.size(); ++i) {
        weights.weight[i].name = fmt::format("Weight's {}", i + 1);
    }
    const SimulationResult engaged = Player("engaged", 12);
    SimulationPlots::DrawWeights({{"casual", &casual}, {"engaged's", &engaged}}, "every player",
                                 weights, dir);

    for (const char* chart :
         {"money-strength.png", "height.png", "first-session.png", "weights.png"}) {
        EXPECT_TRUE(IsPng(dir / chart)) << chart;
    }
}

}  // namespace
