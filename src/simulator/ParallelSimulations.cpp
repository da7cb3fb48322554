#include "simulator/ParallelSimulations.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <numeric>

#include "simulator/BalanceSimulation.h"

namespace ParallelSimulations {

namespace {

// A job's length grows with the frames it plays and the taps in them.
double Cost(const PlayerProfile& p) {
    return p.sessionsPerDay * p.sessionMinutes * (1.0 + p.tapsPerSecond);
}

}  // namespace

std::vector<SimulationResult> Run(const std::vector<Job>& jobs, int days, std::uint32_t seed,
                                  const Progress& progress, const Finished& finished) {
    // SQLite counts every allocation under one process-wide lock, which the jobs' stores would
    // take turns at thousands of times a second; nothing here reads the count. Only possible
    // before the library's first use, and harmless when it is too late.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    std::vector<SimulationResult> results(jobs.size());
    std::vector<double> done(jobs.size(), 0.0);
    std::mutex reporting;
    // The longest jobs start first, so that no long one is left to run alone at the end.
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Cost(jobs[a].profile) > Cost(jobs[b].profile);
    });
    WorkPool pool;
    for (const std::size_t i : order) {
        pool.Add([&, i] {
            BalanceSimulation simulation(*jobs[i].catalogs, jobs[i].profile);
            results[i] = simulation.Run(days, seed, [&, i](double share) {
                if (!progress) return;
                const std::lock_guard lock(reporting);
                done[i] = share;
                double total = 0.0;
                for (double d : done) total += d;
                progress(total / static_cast<double>(jobs.size()));
            });
            if (finished) finished(i, results[i], pool);
        });
    }
    pool.Finish();
    return results;
}

}  // namespace ParallelSimulations
