#include "model/GetStrengthWithUpgrade.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// floor() of a float product as an int, clamped to the int range; NaN gives 0.
int FloorToInt(float product) {
    if (std::isnan(product)) return 0;
    // 2^31 is exact in float; anything at or above it no longer fits.
    if (product >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (product < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(std::floor(product));
}

}  // namespace

int GetStrengthWithUpgrade(float weight, int earningLevel, const UpgradeDataSO& upgrades) {
    const auto& earning = upgrades.earning;
    const bool known =
        earningLevel >= 1 && static_cast<std::size_t>(earningLevel) <= earning.size();
    const float factor = known ? earning[static_cast<std::size_t>(earningLevel) - 1].value : 1.0f;
    return FloorToInt(factor * weight);
}
