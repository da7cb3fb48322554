// One frame of the gameplay scene at its busiest: the five-fold automatic click and the double
// hand both on, so a lift every tenth of a second shows ten popups. Reports the median and the
// 99th percentile of the frame time and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "lifting/PlayerController.h"
#include "platform/services/MemoryStore.h"
#include "support/GameWorld.h"

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching release; GCC cannot
// see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

    std::vector<double> frameNs;
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        world.driver.RunFrames(1);
        const auto end = std::chrono::steady_clock::now();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        frameNs.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    }

    std::sort(frameNs.begin(), frameNs.end());
    const auto at = [&](double q) {
        return frameNs[std::min(frameNs.size() - 1, static_cast<std::size_t>(q * frameNs.size()))];
    };
    state.counters["median_us"] = at(0.5) / 1000.0;
    state.counters["p99_us"] = at(0.99) / 1000.0;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frameNs.size());
    state.counters["lifts"] = player.currentStrength / (player.strengthToLift * 10.0f);
}
BENCHMARK(BM_GameplayFramePeakLoad)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
