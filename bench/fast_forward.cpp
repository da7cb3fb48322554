// One game hour on a fresh install through the real headless path (the services of
// `skylift --headless`, its SQLite store among them, the frame loop of HeadlessRun), as fast as
// the machine goes: with five taps a second on the character, and with no taps at all. Reports
// the wall time of the hour, how much faster than real time that is, and the commits the store
// made. Boot is not timed. The save goes to a fresh directory under $TMPDIR (default /tmp).

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameEntry.h"
#include "app/OffscreenGame.h"
#include "platform/store/SqliteStore.h"
#include "support/ServicesTestSupport.h"

namespace {

constexpr double kGameHour = 3600.0;

void BM_GameHour(benchmark::State& state) {
    const double tapsPerSecond = static_cast<double>(state.range(0));
    double seconds = 0.0;
    double commits = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const platform::services_test::TempDir dir;
            AppOptions options;
            options.headless = true;
            options.seconds = kGameHour;
            options.tapsPerSecond = tapsPerSecond;
            options.dataDir = dir.path();
            options.locale = "en-US";
            options.seed = 1;
            AppServices services(options);
            OffscreenGame play(services, GameEntry::Skylift(), tapsPerSecond, {});
            const auto& store = dynamic_cast<platform::SqliteStore&>(*services.services().store);
            const std::uint64_t bootCommits = store.commits();
            state.ResumeTiming();

            const auto start = std::chrono::steady_clock::now();
            play.run.RunTo(kGameHour);
            seconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

            state.PauseTiming();
            commits += static_cast<double>(store.commits() - bootCommits);
        }
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["hour_s"] = seconds / runs;
    state.counters["x_real_time"] = kGameHour * runs / seconds;
    state.counters["commits"] = commits / runs;
}
BENCHMARK(BM_GameHour)
    ->ArgName("taps_per_s")
    ->Arg(5)
    ->Arg(0)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
