/*
 * Turns world points into screen pixels for a camera, or for a default view when the scene has
 * none. Each projection holds copies of the camera's position and settings, so it must be built
 * again once the camera moves.
 */
#include "platform/world/CameraProjection.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"
#include "platform/world/Camera.h"

namespace platform {

namespace {

// The view when a scene has no camera.
constexpr float kDefaultFieldOfView = 60.0f;
constexpr float kDefaultNearClip = 0.3f;

// Half the height the field of view spans.
constexpr float kHalfView = Screen::kLaidOut.y / 2.0f;

}  // namespace

// Dividing by 360 instead of 180 halves the angle while turning it into radians. On a 405x800
// screen the centre is (202.5, 440).
CameraProjection::CameraProjection(Vec3 position, float fieldOfView, float nearClip,
                                   Vec2 screenSize)
    : position_(position),
      tanHalf_(std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f)),
      nearClip_(nearClip),
      centre_{screenSize.x / 2.0f, screenSize.y - kHalfView} {}

CameraProjection CameraProjection::Of(const Camera* camera, Vec2 screenSize) {
    if (!camera) return {{}, kDefaultFieldOfView, kDefaultNearClip, screenSize};
    return {camera->gameObject().transform().position(), camera->fieldOfView, camera->nearClip,
            screenSize};
}

std::optional<CameraProjection::Projected> CameraProjection::Project(Vec3 world) const {
    const float depth = world.z - position_.z;
    if (depth <= nearClip_) return std::nullopt;
    // At 60 degrees and depth 10 this is 360 / (10 * 0.577), about 62 pixels per unit.
    const float perUnit = kHalfView / (depth * tanHalf_);
    return Projected{{centre_.x + (world.x - position_.x) * perUnit,
                      centre_.y - (world.y - position_.y) * perUnit},
                     depth,
                     perUnit};
}

}  // namespace platform
