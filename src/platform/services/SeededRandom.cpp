/*
 * Scales one raw engine output to a float between two bounds. A NaN bound returns before the
 * engine is drawn from, so it does not advance the sequence.
 */
#include "platform/services/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

SeededRandom::SeededRandom(std::uint32_t seed) : seed_(seed), engine_(seed) {}

SeededRandom SeededRandom::FromEntropy() {
    std::random_device device;
    return SeededRandom(device());
}

void SeededRandom::Reseed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

float SeededRandom::Range(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) {
        return std::nanf("");
    }
    if (min > max) {
        std::swap(min, max);
    }
    // t covers [0, 1] in 2^32 equal steps: 0 and 0xFFFFFFFF map exactly onto the two bounds.
    const double t = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
    // In double the width cannot overflow: -3e38 to 3e38 spans 6e38, more than a float holds.
    const double lo = min;
    const double hi = max;
    const auto value = static_cast<float>(lo + (hi - lo) * t);
    // Rounding back to float must not step past a bound.
    return std::clamp(value, min, max);
}

}  // namespace platform
