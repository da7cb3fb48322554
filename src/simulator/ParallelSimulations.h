#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/CatalogLoader.h"
#include "simulator/PlayerProfile.h"
#include "simulator/SimulationResult.h"
#include "simulator/WorkPool.h"

// Simulations run side by side, as many at once as the machine has cores, the longest first.
// Each has its own engine, save and services, so each gives what it would give alone.
namespace ParallelSimulations {

// One model player on one set of catalogs, which outlive the run.
struct Job {
    const Catalogs* catalogs = nullptr;
    PlayerProfile profile;
};

// Sees the share of all the jobs' sessions done, from 0 to 1, one call at a time.
using Progress = std::function<void(double done)>;

// Sees each job once its result is in place, on the job's own thread; the result stays where
// it is until Run returns. Work handed to the pool (the job's files) runs beside the jobs still
// playing, and Run returns once it has run too.
using Finished =
    std::function<void(std::size_t job, const SimulationResult& result, WorkPool& pool)>;

// The jobs' results in the jobs' order. The first job or handed-in work that throws has its
// exception rethrown once every job and every piece of work has stopped.
std::vector<SimulationResult> Run(const std::vector<Job>& jobs, int days, std::uint32_t seed,
                                  const Progress& progress = {}, const Finished& finished = {});

}  // namespace ParallelSimulations
