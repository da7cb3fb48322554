#pragma once

#include <filesystem>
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

// money-strength.png, height.png and first-session.png in the folder.
void Draw(const SimulationResult& result, const HeightDataSO& heights,
          const std::filesystem::path& dir);
// first-session.png: strength, money and height over the first session's minutes of play, with
// each purchase marked.
void DrawFirstSession(const SimulationResult& result, const std::filesystem::path& dir);
// weights.png in the folder: the weight in hand of every player over calendar days, the
// weights named.
void DrawWeights(const std::vector<SimulationResult>& results, const WeightDataSO& weights,
                 const std::filesystem::path& dir);

}  // namespace SimulationPlots
