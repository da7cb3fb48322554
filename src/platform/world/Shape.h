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
    // Drawn after the rest of the world, over whatever is nearer (a marker's tag that must stay
    // readable); among themselves such shapes keep their depth order.
    bool overWorld = false;
};

}  // namespace platform
