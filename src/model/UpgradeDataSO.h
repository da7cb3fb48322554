#pragma once

#include <vector>

#include "model/UpgradeData.h"

// The three upgrade tables; record i of each describes level i + 1.
struct UpgradeDataSO {
    // Seconds between two automatic lifts.
    std::vector<UpgradeData> liftSpeed;
    // Factor on a weight's strength per lift.
    std::vector<UpgradeData> earning;
    // Fraction of the would-be automatic lifts credited for time away.
    std::vector<UpgradeData> offlineIncome;
};
