#pragma once

#include "model/UpgradeDataSO.h"

// Strength one lift of a weight gives at an earning level: floor(value × weight), saturating at
// the int range. The caller passes the saved "earningUpgradeLevel" (default 1). A level with no
// earning record applies no factor, so a damaged save still lifts the weight's own strength.
int GetStrengthWithUpgrade(float weight, int earningLevel, const UpgradeDataSO& upgrades);
