// The cost of culture-aware formatting with LocaleCulture's per-pattern cache, against building
// the culture for every call, with the heap allocations per format: malloc itself is counted, so
// the locale data's own allocations show as well as operator new's.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "AllocationCounter.h"
#include "model/FormatHeight.h"
#include "model/FormatNumber.h"
#include "platform/culture/LocaleCulture.h"

namespace {

// Runs `format` once per iteration and reports the allocations it made on average.
template <typename Format>
void Measure(benchmark::State& state, Format format) {
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        format();
        allocated += bench::Allocations() - before;
    }
    state.counters["allocs_per_format"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

void BM_FormatNumber_Cached(benchmark::State& state) {
    const platform::LocaleCulture culture("en-US");
    double value = 1.0;
    Measure(state, [&] {
        benchmark::DoNotOptimize(culture.FormatNumber(value, "0.##K"));
        value += 0.37;
    });
}

void BM_FormatNumber_Grouped(benchmark::State& state) {
    const platform::LocaleCulture culture("de-DE");
    double value = 1.0;
    Measure(state, [&] {
        benchmark::DoNotOptimize(culture.FormatNumber(value, "#,##0.##"));
        value += 1234.37;
    });
}

void BM_FormatNumber_FreshCulturePerCall(benchmark::State& state) {
    double value = 1.0;
    Measure(state, [&] {
        // Everything rebuilt: number symbols, date patterns and the formatter.
        const platform::LocaleCulture culture("en-US");
        benchmark::DoNotOptimize(culture.FormatNumber(value, "0.##K"));
        value += 0.37;
    });
}

// The height count-up: one text kept and rewritten every frame.
void BM_FormatHeight_CountUp(benchmark::State& state) {
    const platform::LocaleCulture culture("en-US");
    std::string text = FormatHeight(1234.5f, culture);
    float feet = 1.0f;
    Measure(state, [&] {
        FormatHeight(feet, culture, text);
        benchmark::DoNotOptimize(text.data());
        feet += 0.17f;
    });
}

// The game's short amounts ("999", "1.23K", "2.5M") over the sizes a month of play sees, each
// row of the shortening in turn.
void BM_ShortAmount(benchmark::State& state) {
    const platform::LocaleCulture culture("en-US");
    float amount = 1.0f;
    Measure(state, [&] {
        benchmark::DoNotOptimize(FormatNumber(amount, culture));
        amount = amount < 1e11f ? amount * 1.37f : 1.0f;
    });
}

void BM_FormatGeneral(benchmark::State& state) {
    const platform::LocaleCulture culture("en-US");
    double value = 3600.25;
    Measure(state, [&] {
        benchmark::DoNotOptimize(culture.FormatGeneral(value));
        value += 0.5;
    });
}

void BM_DateTimeRoundTrip(benchmark::State& state) {
    const platform::LocaleCulture culture("en-US");
    const platform::LocalDateTime time{2026, 12, 22, 23, 20, 40};
    Measure(state,
            [&] { benchmark::DoNotOptimize(culture.ParseDateTime(culture.FormatDateTime(time))); });
}

}  // namespace

BENCHMARK(BM_FormatNumber_Cached);
BENCHMARK(BM_FormatNumber_Grouped);
BENCHMARK(BM_FormatNumber_FreshCulturePerCall);
BENCHMARK(BM_FormatHeight_CountUp);
BENCHMARK(BM_ShortAmount);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_DateTimeRoundTrip);

BENCHMARK_MAIN();
