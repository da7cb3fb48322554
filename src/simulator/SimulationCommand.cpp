#include "simulator/SimulationCommand.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/BalanceSimulation.h"
#include "simulator/PlayerProfile.h"
#include "simulator/ProgressBar.h"
#include "simulator/SimulationPlots.h"
#include "simulator/SimulationReport.h"

namespace {

namespace fs = std::filesystem;

std::vector<PlayerProfile> ChosenPlayers(const std::string& choice) {
    std::vector<PlayerProfile> all = LoadPlayerProfiles(platform::AssetPath("players.json"));
    if (choice == "all") return all;
    std::string names;
    for (const PlayerProfile& profile : all) {
        if (profile.name == choice) return {profile};
        names += (names.empty() ? "" : ", ") + profile.name;
    }
    throw std::runtime_error(
        fmt::format("no player \"{}\" in players.json; choose {} or all", choice, names));
}

}  // namespace

int RunSimulationCommand(const AppOptions& options) {
    const std::vector<PlayerProfile> players = ChosenPlayers(options.player);
    const Catalogs& catalogs = GameCatalogs();
    const bool plots = SimulationPlots::Available();
    ProgressBar bar(stderr, !options.quiet);
    std::vector<SimulationResult> results;
    for (const PlayerProfile& profile : players) {
        BalanceSimulation simulation(catalogs, profile);
        results.push_back(simulation.Run(options.days, options.seed.value_or(1),
                                         [&](double done) { bar.Show(profile.name, done); }));
        bar.Finish();
        const fs::path dir = players.size() > 1 ? options.out / profile.name : options.out;
        SimulationReport::Write(results.back(), dir);
        if (plots) SimulationPlots::Draw(results.back(), catalogs.heights, dir);
        fmt::print("{}: {} sessions, {} of play; wrote {}\n", profile.name, results.back().sessions,
                   SimulationReport::PlayTime(results.back().playSeconds), dir.string());
    }
    if (plots && results.size() > 1)
        SimulationPlots::DrawWeights(results, catalogs.weights, options.out);
    if (!plots) fmt::print("{}\n", SimulationPlots::kMissingAdvice);
    return 0;
}
