// The cost of culture-aware formatting with IcuCulture's per-pattern cache (DESIGN.md §4:
// about 1 µs a format), against building the ICU formatter for every call.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/services/IcuCulture.h"

namespace {

void BM_FormatNumber_Cached(benchmark::State& state) {
    const platform::IcuCulture culture("en-US");
    double value = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(culture.FormatNumber(value, "0.##K"));
        value += 0.37;
    }
}

void BM_FormatNumber_Grouped(benchmark::State& state) {
    const platform::IcuCulture culture("de-DE");
    double value = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(culture.FormatNumber(value, "#,##0.##"));
        value += 1234.37;
    }
}

void BM_FormatNumber_FreshCulturePerCall(benchmark::State& state) {
    double value = 1.0;
    for (auto _ : state) {
        // Everything rebuilt: number symbols, date patterns and the formatter.
        const platform::IcuCulture culture("en-US");
        benchmark::DoNotOptimize(culture.FormatNumber(value, "0.##K"));
        value += 0.37;
    }
}

void BM_FormatGeneral(benchmark::State& state) {
    const platform::IcuCulture culture("en-US");
    double value = 3600.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(culture.FormatGeneral(value));
        value += 0.5;
    }
}

void BM_DateTimeRoundTrip(benchmark::State& state) {
    const platform::IcuCulture culture("en-US");
    const platform::LocalDateTime time{2026, 12, 22, 23, 20, 40};
    for (auto _ : state) {
        benchmark::DoNotOptimize(culture.ParseDateTime(culture.FormatDateTime(time)));
    }
}

}  // namespace

BENCHMARK(BM_FormatNumber_Cached);
BENCHMARK(BM_FormatNumber_Grouped);
BENCHMARK(BM_FormatNumber_FreshCulturePerCall);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_DateTimeRoundTrip);

BENCHMARK_MAIN();
