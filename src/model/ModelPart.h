#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "platform/core/ViewTemplate.h"
#include "platform/world/Shape.h"

// One solid of a weight or hat model, placed relative to the hand or head anchor.
struct ModelPart {
    platform::Shape::Kind kind = platform::Shape::Kind::Box;
    platform::Vec3 size = platform::Vec3::One();
    platform::Color color;
    platform::Vec3 offset;
    // Euler angles in degrees.
    platform::Vec3 rotation;
};

// A view template that gives its root one child per part, in order, each drawn as a Shape.
platform::ViewTemplate MakeModelView(std::vector<ModelPart> parts);

// The same model seen in the other hand: mirrored across the anchor's vertical plane.
std::vector<ModelPart> MirrorModel(std::vector<ModelPart> parts);
