#pragma once

#include "platform/core/Vector.h"
#include "platform/services/Random.h"

// Where an effect appears: a random point of the middle half of the parent's area around the
// parent's world position P, at least half the effect's own size inside that region's edges.
// The four bounds are written back so the effect keeps them.
struct SpawnBounds {
    float& maxX;
    float& maxY;
    float& minX;
    float& minY;
};

inline platform::Vec3 RandomSpawnPosition(platform::Vec3 parent, platform::Vec2 size,
                                          platform::Random& random, SpawnBounds bounds) {
    bounds.maxX = parent.x / 2.0f - size.x / 2.0f;
    bounds.maxY = parent.y / 2.0f - size.y / 2.0f;
    bounds.minX = size.x / 2.0f - parent.x / 2.0f;
    bounds.minY = size.y / 2.0f - parent.y / 2.0f;
    return {parent.x + random.Range(bounds.minX, bounds.maxX),
            parent.y + random.Range(bounds.minY, bounds.maxY), 0.0f};
}
