#pragma once

#include <vector>

#include "model/WeightData.h"

// The weight catalog in ladder order; record 0 is the starting weight.
struct WeightDataSO {
    std::vector<WeightData> weight;
};
