#include "simulator/SimulationCommand.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/AppOptions.h"
#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/CatalogVariation.h"
#include "simulator/ParallelSimulations.h"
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

// One run's files in its folder, and the line that says so.
void WriteRun(const SimulationResult& result, const Catalogs& catalogs, const fs::path& dir,
              bool plots) {
    SimulationReport::Write(result, dir);
    if (plots) SimulationPlots::Draw(result, catalogs.heights, dir);
    fmt::print("{}: {} sessions, {} of play; wrote {}\n", result.player, result.sessions,
               SimulationReport::PlayTime(result.playSeconds), dir.string());
}

}  // namespace

int RunSimulationCommand(const AppOptions& options) {
    const std::vector<PlayerProfile> players = ChosenPlayers(options.player);
    // One subfolder per player when several play.
    const auto folderOf = [&](const PlayerProfile& profile) {
        return players.size() > 1 ? options.out / profile.name : options.out;
    };
    for (const PlayerProfile& profile : players) RequireWritableFolder(folderOf(profile));
    const Catalogs& shipped = GameCatalogs();
    // The catalogs each value of a sweep plays on, all made and checked before any run starts;
    // the shipped ones alone without a sweep.
    const std::optional<CatalogVariation> variation =
        options.vary.empty() ? std::nullopt : std::optional(CatalogVariation::Parse(options.vary));
    std::vector<Catalogs> variants;
    if (variation) {
        for (double factor : variation->factors()) {
            variants.push_back(variation->Apply(platform::AssetPath("catalogs"), factor));
        }
    }
    std::vector<ParallelSimulations::Job> jobs;
    for (const PlayerProfile& profile : players) {
        if (!variation) jobs.push_back({&shipped, profile});
        for (const Catalogs& catalogs : variants) jobs.push_back({&catalogs, profile});
    }
    ProgressBar bar(stderr, !options.quiet);
    const std::string label = variation ? variation->name() : options.player;
    const std::vector<SimulationResult> results = ParallelSimulations::Run(
        jobs, options.days, options.seed.value_or(1), [&](double done) { bar.Show(label, done); });
    bar.Finish();

    const bool plots = SimulationPlots::Available();
    const std::size_t perPlayer = jobs.size() / players.size();
    std::vector<ComparedRun> byPlayer;
    for (std::size_t p = 0; p < players.size(); ++p) {
        const fs::path dir = folderOf(players[p]);
        if (!variation) {
            WriteRun(results[p], shipped, dir, plots);
            byPlayer.push_back({players[p].name, &results[p]});
            continue;
        }
        // Each value's own run in a folder of its own, and the values side by side above them.
        std::vector<ComparedRun> byValue;
        for (std::size_t v = 0; v < perPlayer; ++v) {
            const double factor = variation->factors()[v];
            const SimulationResult& result = results[p * perPlayer + v];
            WriteRun(result, variants[v], dir / fmt::format("x{}", factor), plots);
            byValue.push_back({CatalogVariation::Label(factor), &result});
        }
        const std::string subject =
            fmt::format("{} player by {}", players[p].name, variation->name());
        SimulationReport::WriteComparison(byValue, subject, dir);
        if (plots) {
            SimulationPlots::DrawWeights(byValue, subject, shipped.weights, dir);
            SimulationPlots::DrawHeights(byValue, subject, shipped.heights, dir);
        }
    }
    if (plots && byPlayer.size() > 1) {
        SimulationPlots::DrawWeights(byPlayer, "every player", shipped.weights, options.out);
    }
    if (!plots) fmt::print("{}\n", SimulationPlots::kMissingAdvice);
    return 0;
}
