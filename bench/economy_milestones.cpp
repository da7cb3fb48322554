// The shipped economy's early pacing, as each model player of players.json meets it in its
// first day through the real game: the play seconds to the second weight, a first upgrade and
// the start and the end of the sky fade (goals: the second weight within 60 s and a first
// upgrade within 3 minutes for a casual player). The figures are the counters (-1: not reached
// that day); the time is what simulating that day costs.

#include <benchmark/benchmark.h>

#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/BalanceSimulation.h"
#include "simulator/PlayerProfile.h"

namespace {

void FirstDay(benchmark::State& state, const PlayerProfile& player) {
    SimulationResult result;
    for (auto _ : state) {
        result = BalanceSimulation(GameCatalogs(), player).Run(1, 1);
    }
    state.counters["second_weight_s"] = result.ReachedAt("Weight 2:").value_or(-1.0);
    state.counters["first_upgrade_s"] = result.ReachedAt("First upgrade").value_or(-1.0);
    state.counters["sky_fade_start_s"] = result.ReachedAt("Sky fade starts").value_or(-1.0);
    state.counters["sky_fade_end_s"] = result.ReachedAt("Sky fade ends").value_or(-1.0);
}

}  // namespace

int main(int argc, char** argv) {
    for (const PlayerProfile& player : LoadPlayerProfiles(platform::AssetPath("players.json"))) {
        benchmark::RegisterBenchmark(player.name.c_str(), FirstDay, player)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
