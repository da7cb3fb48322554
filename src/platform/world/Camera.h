#pragma once

#include "platform/core/Component.h"

namespace platform {

// The scene's perspective camera. It looks along +z from its object's world position; the
// vertical field of view is in degrees.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
};

}  // namespace platform
