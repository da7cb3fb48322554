/*
 * Maps world points to window pixels for a view that looks straight along +z, with depth as the
 * plain difference in z.
 */
#include "platform/sdl/CameraProjection.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/world/Camera.h"

namespace platform {

namespace {

// The view when a scene has no camera.
constexpr float kDefaultFieldOfView = 60.0f;
constexpr float kDefaultNearClip = 0.3f;

}  // namespace

// The angle is in degrees and spans the screen's height; dividing by 360 halves it on the way to
// radians, so 60 gives tan 30°, about 0.577.
CameraProjection::CameraProjection(Vec3 position, float fieldOfView, float nearClip,
                                   Vec2 screenSize)
    : position_(position),
      tanHalf_(std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f)),
      nearClip_(nearClip),
      screen_(screenSize) {}

CameraProjection CameraProjection::Of(const Camera* camera, Vec2 screenSize) {
    if (!camera) return {{}, kDefaultFieldOfView, kDefaultNearClip, screenSize};
    return {camera->gameObject().transform().position(), camera->fieldOfView, camera->nearClip,
            screenSize};
}

std::optional<CameraProjection::Projected> CameraProjection::Project(Vec3 world) const {
    const float depth = world.z - position_.z;
    if (depth <= nearClip_) return std::nullopt;
    // Pixels per world unit at this depth. With 60 degrees, a height of 720 and depth 10 it is 360
    // / 5.77, about 62.
    const float perUnit = screen_.y / 2.0f / (depth * tanHalf_);
    return Projected{{screen_.x / 2.0f + (world.x - position_.x) * perUnit,
                      screen_.y / 2.0f - (world.y - position_.y) * perUnit},
                     depth,
                     perUnit};
}

}  // namespace platform
