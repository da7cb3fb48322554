#pragma once

#include <vector>

#include "model/FashionData.h"

// The hat catalog; record 0 is the starting hat.
struct FashionDataSO {
    std::vector<FashionData> fashion;
};
