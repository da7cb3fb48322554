#pragma once

#include <vector>

#include "model/HeightData.h"

// The height bands in ascending order of height.
struct HeightDataSO {
    std::vector<HeightData> height;
};
