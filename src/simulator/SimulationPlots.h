#pragma once

#include <filesystem>
#include <vector>

#include "model/HeightDataSO.h"
#include "simulator/SimulationResult.h"

// The simulation's charts, drawn by gnuplot through its pngcairo terminal: money and strength
// over calendar days on a log axis, height over calendar days with the height bands shaded,
// and the weight in hand of several players side by side.
namespace SimulationPlots {

// The one line a run prints when gnuplot is missing.
inline constexpr const char* kMissingAdvice =
    "plots skipped: gnuplot is not installed (scripts/install-deps installs gnuplot-nox)";

// Whether a gnuplot program is on the PATH.
bool Available();

// money-strength.png and height.png in the folder.
void Draw(const SimulationResult& result, const HeightDataSO& heights,
          const std::filesystem::path& dir);
// weights.png in the folder: the weight in hand of every player over calendar days.
void DrawWeights(const std::vector<SimulationResult>& results, const std::filesystem::path& dir);

}  // namespace SimulationPlots
