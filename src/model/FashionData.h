#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/core/ViewTemplate.h"

// One hat. Its name is its identity in the saved lists and lookups.
struct FashionData {
    std::string name;
    bool hasAd = false;
    float unlockMoney = 0.0f;
    // The picture of the hat's cells, by name, tinted with iconColor.
    std::string icon;
    platform::Color iconColor;
    // The model worn on the head.
    platform::ViewTemplate fashionPrefab;
};
