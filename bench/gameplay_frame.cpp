// One frame of the gameplay scene at its busiest: the five-fold automatic click and the double
// hand both on, so a lift every tenth of a second shows ten popups. Reports, for frames without
// a lift and for frames with one apart, the median and the 99th percentile of the frame time and
// the heap allocations per frame: every malloc, calloc, realloc and aligned allocation of the
// process, which is also where operator new takes its memory. Then the allocations of frames
// while a purchase's burst flies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "lifting/PlayerController.h"
#include "model/Palette.h"
#include "platform/engine/Engine.h"
#include "progression/PurchaseBurst.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"

namespace {

void BM_GameplayFramePeakLoad(benchmark::State& state) {
    platform::MemoryStore store;
    GameWorld world(store);
    world.Start();
    PlayerController& player = world.player();
    player.x5AutoClick = true;
    player.twoHand = true;
    player.autoClickInterval = 0.1f;
    world.driver.RunSeconds(5.0);  // the pools busy, the growth tweens running

    // Frames with a lift and frames without, apart: time and allocations of each.
    struct Frames {
        std::vector<double> ns;
        std::size_t allocated = 0;
    };
    Frames lift;
    Frames still;
    for (auto& frames : {&lift, &still}) frames->ns.reserve(state.max_iterations);
    for (auto _ : state) {
        const float strength = player.currentStrength;
        const std::size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        world.driver.RunFrames(1);
        const auto end = std::chrono::steady_clock::now();
        const std::size_t allocated = bench::Allocations() - before;
        Frames& frames = player.currentStrength != strength ? lift : still;
        frames.allocated += allocated;
        frames.ns.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    }

    for (const auto& [name, frames] : {std::pair{"lift", &lift}, std::pair{"nolift", &still}}) {
        std::vector<double>& ns = frames->ns;
        if (ns.empty()) continue;
        std::sort(ns.begin(), ns.end());
        const auto at = [&](double q) {
            return ns[std::min(ns.size() - 1, static_cast<std::size_t>(q * ns.size()))];
        };
        const std::string prefix(name);
        state.counters[prefix + "_frames"] = static_cast<double>(ns.size());
        state.counters[prefix + "_median_us"] = at(0.5) / 1000.0;
        state.counters[prefix + "_p99_us"] = at(0.99) / 1000.0;
        state.counters[prefix + "_allocs_per_frame"] =
            static_cast<double>(frames->allocated) / static_cast<double>(ns.size());
    }
}
BENCHMARK(BM_GameplayFramePeakLoad)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// Frames while a purchase's burst flies, one burst after another over the SELL button; the
// first burst is played before the count starts.
void BM_GameplayFramePurchaseBurst(benchmark::State& state) {
    platform::MemoryStore store;
    GameWorld world(store);
    world.Start();
    world.driver.RunSeconds(5.0);
    PurchaseBurst& burst = *PurchaseBurst::SharedInstance();
    const platform::GameObject& sell = *world.engine.Find("Sell");
    burst.Play(sell, kGold);
    world.driver.RunFrames(1);

    std::size_t allocated = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        if (!burst.playing()) burst.Play(sell, kGold);
        const std::size_t before = bench::Allocations();
        world.driver.RunFrames(1);
        allocated += bench::Allocations() - before;
        ++frames;
    }
    state.counters["burst_allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_GameplayFramePurchaseBurst)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
