#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {

class Material;

// A solid the renderer draws in the world, centred on its object and sized by its world scale
// times size. Flat shapes face the camera.
class Shape : public Component {
  public:
    enum class Kind { Box, Sphere, Capsule, Cylinder, Disc, Line, Label };

    Kind kind = Kind::Box;
    Vec3 size = Vec3::One();
    Color color;
    // A world-space text (a Label) shows this.
    std::string label;
    // The sky: drawn behind everything and lit by the material's "_Exposure".
    Material* material = nullptr;
};

}  // namespace platform
