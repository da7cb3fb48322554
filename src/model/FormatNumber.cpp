#include "model/FormatNumber.h"

#include <array>

namespace {

struct Row {
    float threshold;
    double divisor;
    const char* pattern;
};

// First row whose threshold num reaches wins. The thresholds are floats, so the top one is
// really 99,999,997,952.
constexpr std::array<Row, 6> kRows{{
    {100'000'000'000.0f, 1e9, "0.#B"},
    {1'000'000'000.0f, 1e9, "0.##B"},
    {100'000'000.0f, 1e6, "0.#M"},
    {1'000'000.0f, 1e6, "0.##M"},
    {100'000.0f, 1e3, "0.#K"},
    {1'000.0f, 1e3, "0.##K"},
}};

}  // namespace

std::string FormatNumber(float num, const platform::Culture& culture) {
    // NaN and negatives compare false everywhere and fall through to the plain row.
    for (const Row& row : kRows) {
        if (num >= row.threshold) {
            return culture.FormatNumber(static_cast<double>(num) / row.divisor, row.pattern);
        }
    }
    // Unscaled, the float itself is formatted; the units above format a double quotient.
    return culture.FormatFloat(num, "#,0");
}
