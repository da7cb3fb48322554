#pragma once

#include <string>

#include "model/ModelPart.h"
#include "model/WeightData.h"

// A catalog weight for a test's own catalog, with a one-box model in each hand.
inline WeightData TestWeight(std::string name, float strengthToLift, float unlockMoney = 0.0f,
                             bool hasAd = false) {
    WeightData weight;
    weight.name = std::move(name);
    weight.hasAd = hasAd;
    weight.strengthToLift = strengthToLift;
    weight.unlockMoney = unlockMoney;
    weight.icon = "box";
    weight.weightPrefab = MakeModelView({ModelPart{}});
    weight.weightLPrefab = MakeModelView({ModelPart{}});
    return weight;
}
