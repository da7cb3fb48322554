#include "simulator/SimulationCommand.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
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

// Makes the folder and proves it takes a file, so a simulation never runs for nothing.
void RequireWritableFolder(const fs::path& folder) {
    const auto fail = [&](const std::string& reason) {
        throw std::runtime_error(
            fmt::format("cannot write the simulation to '{}': {}", folder.string(), reason));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail(error.message());
    const fs::path probe = folder / ".skylift-write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) fail(std::system_category().message(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

}  // namespace

int RunSimulationCommand(const AppOptions& options) {
    const std::vector<PlayerProfile> players = ChosenPlayers(options.player);
    // One subfolder per player when several play.
    const auto folderOf = [&](const PlayerProfile& profile) {
        return players.size() > 1 ? options.out / profile.name : options.out;
    };
    for (const PlayerProfile& profile : players) RequireWritableFolder(folderOf(profile));
    const Catalogs& catalogs = GameCatalogs();
    const bool plots = SimulationPlots::Available();
    ProgressBar bar(stderr, !options.quiet);
    std::vector<SimulationResult> results;
    for (const PlayerProfile& profile : players) {
        BalanceSimulation simulation(catalogs, profile);
        results.push_back(simulation.Run(options.days, options.seed.value_or(1),
                                         [&](double done) { bar.Show(profile.name, done); }));
        bar.Finish();
        const fs::path dir = folderOf(profile);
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
