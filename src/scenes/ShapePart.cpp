/*
 * Adds the child first and then its Shape. Position and turn go on the transform and the size goes
 * on the shape, so the transform's scale is left alone.
 */
#include "scenes/ShapePart.h"

#include <utility>

platform::GameObject& AddShapePart(platform::GameObject& parent, std::string name,
                                   platform::Shape::Kind kind, platform::Vec3 position,
                                   platform::Vec3 size, platform::Color color,
                                   platform::Vec3 angles) {
    platform::GameObject& part = parent.AddChild(std::move(name));
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(angles);
    auto& shape = part.AddComponent<platform::Shape>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    return part;
}
