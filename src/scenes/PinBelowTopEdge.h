#pragma once

#include <limits>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

// Keeps a marker's drawing inside the view: when the tag would be drawn higher than topPixels
// below the screen's top edge (or above the view altogether), the tag is drawn there instead,
// just below the counters. Only the tag child moves; the marker's own place in the world stays.
// It follows at the end of every frame, once the camera's tweens have moved it.
class PinBelowTopEdge : public platform::Component {
  public:
    platform::Camera* camera = nullptr;
    platform::Transform* tag = nullptr;  // the drawing, a child of the marker
    float tagTop = 0.0f;                 // the tag's top edge above the marker, in its own units
    float topPixels = 0.0f;              // the highest the tag's top may be drawn, from the top

    void Start() override;

  private:
    platform::Routine Follow();
    void Place();

    // The tangent of half the camera's field of view, worked out again when the field changes.
    float viewedField_ = std::numeric_limits<float>::quiet_NaN();
    float halfView_ = 0.0f;
};
