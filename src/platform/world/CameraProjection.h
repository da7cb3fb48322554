#pragma once

#include <optional>

#include "platform/core/Vector.h"

namespace platform {

class Camera;

// The scene camera's perspective onto the screen. The camera looks along +z with y up, and its
// vertical field of view spans the 405x720 screen the game is laid out for. A taller screen shows
// more of the sky at the same scale: the view keeps its place above the screen's bottom edge, as
// the interface anchored there does. A point at depth d = z - cam.z lands on a screen W x H
// (pixels, y down) at
//   x = W/2 + (x - cam.x) * k,   y = H - 360 - (y - cam.y) * k,   with k = 360 / (d * tan(fov/2)).
class CameraProjection {
  public:
    struct Projected {
        Vec2 screen;          // pixels, y down
        float depth;          // distance along the view, for sorting far to near
        float pixelsPerUnit;  // how many pixels one world unit covers at that depth
    };

    CameraProjection(Vec3 position, float fieldOfView, float nearClip, Vec2 screenSize);
    // The active camera's view; a default one (at the origin, 60 degrees) when there is none.
    static CameraProjection Of(const Camera* camera, Vec2 screenSize);

    // None for a point at or in front of the near plane.
    [[nodiscard]] std::optional<Projected> Project(Vec3 world) const;

  private:
    Vec3 position_;
    float tanHalf_;
    float nearClip_;
    Vec2 centre_;  // where the camera's axis meets the screen
};

}  // namespace platform
