#pragma once

namespace platform {

// Uniform random numbers. Seedable so headless runs repeat.
class Random {
  public:
    virtual ~Random() = default;
    // A float between min and max, both inclusive; the order of the bounds does not matter.
    virtual float Range(float min, float max) = 0;
};

}  // namespace platform
