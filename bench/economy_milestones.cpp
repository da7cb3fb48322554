// The shipped economy's pacing, as the greedy model player meets it: when a new player tapping
// five times a second unlocks the second weight and buys a first upgrade (goals: within 60 s
// and 3 minutes of the gameplay scene's start), and when the last weight comes, for non-stop
// play and for an hour a day with the offline credit for the rest (goal: weeks). The figures
// are the counters; the time is what one computed play-through costs.

#include <benchmark/benchmark.h>

#include "model/CatalogLoader.h"
#include "model/GreedyPlayer.h"
#include "platform/core/Assets.h"

namespace {

constexpr double kDay = 24 * 3600.0;

void Report(benchmark::State& state, const GreedyPlayer& player) {
    const Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
    Milestones milestones;
    for (auto _ : state) {
        milestones = Play(catalogs, player);
        benchmark::DoNotOptimize(milestones);
    }
    state.counters["second_weight_s"] = milestones.secondWeightAt.value_or(-1.0);
    state.counters["first_upgrade_s"] = milestones.firstUpgradeAt.value_or(-1.0);
    state.counters["last_weight_days"] = milestones.lastWeightAt / kDay;
}

void NonStop(benchmark::State& state) {
    Report(state, GreedyPlayer{});
}
void HourADay(benchmark::State& state) {
    Report(state, GreedyPlayer{.sessionSeconds = 3600.0});
}

BENCHMARK(NonStop);
BENCHMARK(HourADay);

}  // namespace

BENCHMARK_MAIN();
