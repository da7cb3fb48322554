// The balance simulator's goal: thirty calendar days of the casual model player (three
// ten-minute sessions a day, each a fresh start of the app on a SQLite save) in under a minute
// on one core. Runs the whole simulation once and reports its wall time, the play it covered
// and how many times faster than real play that is. The save is a SQLite database in memory;
// the log and the analytics go to the simulation's scratch folder: under $TMPDIR when set, else
// in /dev/shm where there is one.

#include <benchmark/benchmark.h>

#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/BalanceSimulation.h"
#include "simulator/PlayerProfile.h"

namespace {

constexpr int kDays = 30;

void BM_CasualMonth(benchmark::State& state) {
    const PlayerProfile casual = LoadPlayerProfiles(platform::AssetPath("players.json"))[0];
    SimulationResult result;
    for (auto _ : state) {
        {
            BalanceSimulation simulation(GameCatalogs(), casual);
            result = simulation.Run(kDays, 1);
            state.PauseTiming();  // the scratch folder's removal is not timed
        }
        state.ResumeTiming();
    }
    state.counters["play_hours"] = result.playSeconds / 3600.0;
    state.counters["sessions"] = result.sessions;
    state.counters["x_real_play"] = benchmark::Counter(
        result.playSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CasualMonth)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
