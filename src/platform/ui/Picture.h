#pragma once

#include <utility>
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

// One filled part of a flat picture. A panel follows its element's own rounded rectangle; every
// other part sits in the square centred on the element whose half side is 1 (half the element's
// shorter side), x to the right and y up, as the interface's positions go.
struct PicturePart {
    enum class Kind { Panel, Circle, RoundedRect, Capsule, Box, Polygon };

    Kind kind = Kind::Circle;
    Color color;
    Vec2 centre;
    // Width and height; a circle's radius is size.x.
    Vec2 size;
    // A rounded rectangle's corner radius.
    float corner = 0.0f;
    // Degrees counter-clockwise about the centre.
    float angle = 0.0f;
    // How far a panel stays inside its element's edge, in pixels.
    float inset = 0.0f;
    // A convex outline, in order around it.
    std::vector<Vec2> points;

    static PicturePart Panel(float inset, Color color) {
        PicturePart part = Made(Kind::Panel, color);
        part.inset = inset;
        return part;
    }
    static PicturePart Circle(Vec2 centre, float radius, Color color) {
        return Placed(Kind::Circle, centre, {radius, radius}, color);
    }
    static PicturePart RoundedRect(Vec2 centre, Vec2 size, float corner, Color color) {
        PicturePart part = Placed(Kind::RoundedRect, centre, size, color);
        part.corner = corner;
        return part;
    }
    // A stadium: its shorter sides are half circles.
    static PicturePart Capsule(Vec2 centre, Vec2 size, float angle, Color color) {
        PicturePart part = Placed(Kind::Capsule, centre, size, color);
        part.angle = angle;
        return part;
    }
    static PicturePart Box(Vec2 centre, Vec2 size, float angle, Color color) {
        PicturePart part = Placed(Kind::Box, centre, size, color);
        part.angle = angle;
        return part;
    }
    static PicturePart Polygon(std::vector<Vec2> points, Color color) {
        PicturePart part = Made(Kind::Polygon, color);
        part.points = std::move(points);
        return part;
    }

  private:
    static PicturePart Made(Kind kind, Color color) {
        PicturePart part;
        part.kind = kind;
        part.color = color;
        return part;
    }
    static PicturePart Placed(Kind kind, Vec2 centre, Vec2 size, Color color) {
        PicturePart part = Made(kind, color);
        part.centre = centre;
        part.size = size;
        return part;
    }
};

// A picture an image shows by its sprite's name: its parts drawn in order, each in its own colour
// times the image's colour.
using Picture = std::vector<PicturePart>;

}  // namespace platform
