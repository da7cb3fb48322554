#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/core/ViewTemplate.h"

// One weight of the ladder. Its name is its identity in the saved lists and lookups.
struct WeightData {
    std::string name;
    // Can also be unlocked for free by watching a rewarded ad.
    bool hasAd = false;
    // Strength per lift before the earning upgrade.
    float strengthToLift = 0.0f;
    float unlockMoney = 0.0f;
    // The name of the weight's picture; its cells draw the weight's model, seen from the front,
    // as that picture.
    std::string icon;
    platform::Color iconColor;
    // The model held in the right hand, and its mirror for the left hand (double-hand boost).
    platform::ViewTemplate weightPrefab;
    platform::ViewTemplate weightLPrefab;
};
