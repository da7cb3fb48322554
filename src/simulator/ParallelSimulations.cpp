#include "simulator/ParallelSimulations.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "simulator/BalanceSimulation.h"

namespace ParallelSimulations {

std::vector<SimulationResult> Run(const std::vector<Job>& jobs, int days, std::uint32_t seed,
                                  const Progress& progress) {
    std::vector<SimulationResult> results(jobs.size());
    std::vector<double> done(jobs.size(), 0.0);
    std::vector<std::exception_ptr> errors(jobs.size());
    std::mutex reporting;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                BalanceSimulation simulation(*jobs[i].catalogs, jobs[i].profile);
                results[i] = simulation.Run(days, seed, [&, i](double share) {
                    if (!progress) return;
                    const std::lock_guard lock(reporting);
                    done[i] = share;
                    double total = 0.0;
                    for (double d : done) total += d;
                    progress(total / static_cast<double>(jobs.size()));
                });
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    for (std::size_t w = 1; w < std::min(cores, jobs.size()); ++w) workers.emplace_back(work);
    work();
    workers.clear();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
    return results;
}

}  // namespace ParallelSimulations
