#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "model/HeightDataSO.h"
#include "model/WeightDataSO.h"
#include "simulator/SimulationResult.h"

// The simulation's charts, drawn by gnuplot through its pngcairo terminal: money and strength
// over calendar days on a log axis, height over calendar days with the height bands shaded,
// the first session over its minutes, and the weight in hand of several players side by side.
// Amounts on the axes read as the game writes them.
namespace SimulationPlots {

// The one line a run prints when gnuplot is missing.
inline constexpr const char* kMissingAdvice =
    "plots skipped: gnuplot is not installed (scripts/install-deps installs gnuplot-nox)";

// Whether a gnuplot program is on the PATH.
bool Available();

// A run's own charts, each a gnuplot of its own so that they draw side by side.
// money-strength.png: money and unsold strength over calendar days.
void DrawMoneyStrength(const SimulationResult& result, const std::filesystem::path& dir);
// height.png: the height now and the best height over calendar days, over the height bands.
void DrawHeight(const SimulationResult& result, const HeightDataSO& heights,
                const std::filesystem::path& dir);
// first-session.png: strength, money and height over the first session's minutes of play, with
// each purchase marked.
void DrawFirstSession(const SimulationResult& result, const std::filesystem::path& dir);
// weights.png in the folder: the weight in hand of each run over calendar days, a line each, the
// weights named; `subject` ends the title ("every player", "casual player by earning.price").
void DrawWeights(const std::vector<ComparedRun>& runs, std::string_view subject,
                 const WeightDataSO& weights, const std::filesystem::path& dir);
// height.png in the folder: the best height of each run over calendar days, a line each, over
// the height bands.
void DrawHeights(const std::vector<ComparedRun>& runs, std::string_view subject,
                 const HeightDataSO& heights, const std::filesystem::path& dir);

}  // namespace SimulationPlots
