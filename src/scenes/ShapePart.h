#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vector.h"
#include "platform/world/Shape.h"

// A child of the parent drawn as one shape: placed, sized and turned (degrees) in the parent's
// space.
platform::GameObject& AddShapePart(platform::GameObject& parent, std::string name,
                                   platform::Shape::Kind kind, platform::Vec3 position,
                                   platform::Vec3 size, platform::Color color,
                                   platform::Vec3 angles = {});
