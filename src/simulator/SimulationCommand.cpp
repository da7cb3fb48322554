#include "simulator/SimulationCommand.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/CatalogVariation.h"
#include "simulator/ParallelSimulations.h"
#include "simulator/ParallelWork.h"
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

// The files of the runs, written side by side (each plot is a gnuplot of its own), then the line
// that says where each run went, in the runs' order.
class Writing {
  public:
    explicit Writing(bool plots) : plots_(plots) {}

    // One run's files in its folder, made now: its plots do not wait for its tables.
    void Run(const SimulationResult& result, const Catalogs& catalogs, const fs::path& dir) {
        fs::create_directories(dir);
        files_.emplace_back([&result, dir] { SimulationReport::Write(result, dir); });
        if (plots_) {
            files_.emplace_back([&result, &catalogs, dir] {
                SimulationPlots::Draw(result, catalogs.heights, dir);
            });
        }
        lines_.push_back(fmt::format("{}: {} sessions, {} of play; wrote {}", result.player,
                                     result.sessions,
                                     SimulationReport::PlayTime(result.playSeconds), dir.string()));
    }
    void File(std::function<void()> write) { files_.push_back(std::move(write)); }

    void Finish() {
        RunInParallel(files_.size(), [this](std::size_t i) { files_[i](); });
        for (const std::string& line : lines_) fmt::print("{}\n", line);
    }

  private:
    bool plots_;
    std::vector<std::function<void()>> files_;
    std::vector<std::string> lines_;
};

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
    Writing writing(plots);
    std::vector<ComparedRun> byPlayer;
    // Each player's values side by side; the writing runs after every table is filled in.
    std::vector<std::vector<ComparedRun>> byValue(players.size());
    for (std::size_t p = 0; p < players.size(); ++p) {
        const fs::path dir = folderOf(players[p]);
        if (!variation) {
            writing.Run(results[p], shipped, dir);
            byPlayer.push_back({players[p].name, &results[p]});
            continue;
        }
        // Each value's own run in a folder of its own, and the values side by side above them.
        for (std::size_t v = 0; v < perPlayer; ++v) {
            const double factor = variation->factors()[v];
            const SimulationResult& result = results[p * perPlayer + v];
            writing.Run(result, variants[v], dir / fmt::format("x{}", factor));
            byValue[p].push_back({CatalogVariation::Label(factor), &result});
        }
        const std::vector<ComparedRun>& runs = byValue[p];
        const std::string subject =
            fmt::format("{} player by {}", players[p].name, variation->name());
        writing.File(
            [&runs, subject, dir] { SimulationReport::WriteComparison(runs, subject, dir); });
        if (plots) {
            writing.File([&runs, subject, &shipped, dir] {
                SimulationPlots::DrawWeights(runs, subject, shipped.weights, dir);
            });
            writing.File([&runs, subject, &shipped, dir] {
                SimulationPlots::DrawHeights(runs, subject, shipped.heights, dir);
            });
        }
    }
    if (plots && byPlayer.size() > 1) {
        writing.File([&] {
            SimulationPlots::DrawWeights(byPlayer, "every player", shipped.weights, options.out);
        });
    }
    writing.Finish();
    if (!plots) fmt::print("{}\n", SimulationPlots::kMissingAdvice);
    return 0;
}
