#pragma once

#include <cstdint>
#include <random>

#include "platform/services/Random.h"

namespace platform {

// Uniform floats from a std::mt19937. The same seed gives the same sequence on every platform:
// only the engine's raw 32-bit output is used (no std:: distribution, whose algorithm is left to
// the library).
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint32_t seed);

    // A seed from std::random_device, for runs that need not repeat.
    static SeededRandom FromEntropy();

    // A float in [min, max], both ends reachable; the bounds may come in either order. Equal
    // bounds give that value; a NaN bound gives NaN.
    float Range(float min, float max) override;

    void Reseed(std::uint32_t seed);
    [[nodiscard]] std::uint32_t seed() const { return seed_; }

  private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

}  // namespace platform
