#include "simulator/SimulationCommand.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <mutex>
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

// The files of the runs, each handed to the pool as soon as what it shows has been played: a
// run's own once it is done, a comparison's once the last of its runs is. Each chart is a gnuplot
// of its own, so they draw side by side and beside the runs still playing.
class Writing {
  public:
    using Compared = std::function<void(const std::vector<ComparedRun>& runs)>;

    explicit Writing(bool plots) : plots_(plots) {}

    // The next job's own files, in a folder made now.
    void Run(const Catalogs& catalogs, const fs::path& dir) {
        fs::create_directories(dir);
        runs_.push_back({&catalogs, dir, nullptr});
    }
    [[nodiscard]] const fs::path& dir(std::size_t job) const { return runs_[job].dir; }

    // Files of runs side by side, each title naming the job's run; `files` see them in that order.
    void Compare(std::vector<std::pair<std::string, std::size_t>> titledJobs,
                 std::vector<Compared> files) {
        const std::size_t waiting = titledJobs.size();
        comparisons_.push_back({std::move(titledJobs), std::move(files), {}, waiting});
    }

    // Hands a finished job's files to the pool, and a comparison's once this was its last job.
    void Finished(std::size_t job, const SimulationResult& result, WorkPool& pool) {
        RunFiles& run = runs_[job];
        pool.Add([&result, &run] { SimulationReport::Write(result, run.dir); });
        if (plots_) {
            pool.Add([&result, &run] { SimulationPlots::DrawMoneyStrength(result, run.dir); });
            pool.Add([&result, &run] {
                SimulationPlots::DrawHeight(result, run.catalogs->heights, run.dir);
            });
            pool.Add([&result, &run] { SimulationPlots::DrawFirstSession(result, run.dir); });
        }
        const std::lock_guard lock(mutex_);
        run.result = &result;
        for (Comparison& comparison : comparisons_) {
            const auto& jobs = comparison.titledJobs;
            if (std::ranges::find(jobs, job, &std::pair<std::string, std::size_t>::second) ==
                    jobs.end() ||
                --comparison.waiting > 0) {
                continue;
            }
            for (const auto& [title, j] : jobs) comparison.runs.push_back({title, runs_[j].result});
            for (const Compared& file : comparison.files) {
                pool.Add([&file, &comparison] { file(comparison.runs); });
            }
        }
    }

  private:
    struct RunFiles {
        const Catalogs* catalogs;
        fs::path dir;
        const SimulationResult* result;
    };
    struct Comparison {
        std::vector<std::pair<std::string, std::size_t>> titledJobs;
        std::vector<Compared> files;
        std::vector<ComparedRun> runs;
        std::size_t waiting;
    };

    bool plots_;
    std::vector<RunFiles> runs_;
    std::vector<Comparison> comparisons_;
    std::mutex mutex_;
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
    const bool plots = SimulationPlots::Available();
    std::vector<ParallelSimulations::Job> jobs;
    Writing writing(plots);
    std::vector<std::pair<std::string, std::size_t>> everyPlayer;
    for (const PlayerProfile& profile : players) {
        const fs::path dir = folderOf(profile);
        if (!variation) {
            everyPlayer.emplace_back(profile.name, jobs.size());
            writing.Run(shipped, dir);
            jobs.push_back({&shipped, profile});
            continue;
        }
        // Each value's own run in a folder of its own, and the values side by side above them.
        std::vector<std::pair<std::string, std::size_t>> byValue;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            const double factor = variation->factors()[v];
            byValue.emplace_back(CatalogVariation::Label(factor), jobs.size());
            writing.Run(variants[v], dir / fmt::format("x{}", factor));
            jobs.push_back({&variants[v], profile});
        }
        const std::string subject = fmt::format("{} player by {}", profile.name, variation->name());
        std::vector<Writing::Compared> files = {[subject, dir](const auto& runs) {
            SimulationReport::WriteComparison(runs, subject, dir);
        }};
        if (plots) {
            files.emplace_back([subject, &shipped, dir](const auto& runs) {
                SimulationPlots::DrawWeights(runs, subject, shipped.weights, dir);
            });
            files.emplace_back([subject, &shipped, dir](const auto& runs) {
                SimulationPlots::DrawHeights(runs, subject, shipped.heights, dir);
            });
        }
        writing.Compare(std::move(byValue), std::move(files));
    }
    if (plots && everyPlayer.size() > 1) {
        writing.Compare(std::move(everyPlayer), {[&](const auto& runs) {
                            SimulationPlots::DrawWeights(runs, "every player", shipped.weights,
                                                         options.out);
                        }});
    }
    ProgressBar bar(stderr, !options.quiet);
    const std::string label = variation ? variation->name() : options.player;
    const std::vector<SimulationResult> results = ParallelSimulations::Run(
        jobs, options.days, options.seed.value_or(1), [&](double done) { bar.Show(label, done); },
        [&](std::size_t job, const SimulationResult& result, WorkPool& pool) {
            writing.Finished(job, result, pool);
        });
    bar.Finish();
    // Where each run went, in the runs' order.
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        const SimulationResult& result = results[job];
        fmt::print("{}: {} sessions, {} of play; wrote {}\n", result.player, result.sessions,
                   SimulationReport::PlayTime(result.playSeconds), writing.dir(job).string());
    }
    if (!plots) fmt::print("{}\n", SimulationPlots::kMissingAdvice);
    return 0;
}
