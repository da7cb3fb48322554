#pragma once

#include <optional>

#include "model/CatalogLoader.h"

// A model player for tuning the economy, computed rather than played frame by frame: it taps
// at a steady rate, lets its strength grow until the best-value purchase is affordable, sells
// everything and buys it. The best value is the most strength per second gained per money: the
// next weight, the next lift-speed or earning level, or, when the player is away part of each
// day, the next offline-income level (its credit spread over the day). Sales and purchases are
// instant; boosts and ads are left out.
struct GreedyPlayer {
    double tapsPerSecond = 5.0;
    // Active play per day; the rest of each day is credited as offline income. 0 plays without
    // a break (and never buys offline income).
    double sessionSeconds = 0.0;
    // Heights whose first reach is noted (the sky fade of the gameplay scene).
    float skyFadeStart = 60.0f;
    float skyFadeEnd = 300.0f;
};

// Seconds from the gameplay scene's start, counting away time.
struct Milestones {
    std::optional<double> secondWeightAt;
    std::optional<double> firstUpgradeAt;
    std::optional<double> skyFadeStartAt;
    std::optional<double> skyFadeEndAt;
    double lastWeightAt = 0.0;
};

Milestones Play(const Catalogs& catalogs, const GreedyPlayer& player);
