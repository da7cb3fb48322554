#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Vector.h"

namespace platform {

// Filled shapes on an SDL renderer in screen pixels (y down). Edges get a one-pixel feather that
// fades to transparent, which reads as anti-aliasing at the cost of one extra ring of triangles.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    // A convex outline, points in order around it.
    void FillConvex(const std::vector<SDL_FPoint>& outline, Color color);
    void FillRect(SDL_FRect rect, Color color);
    void FillRoundedRect(SDL_FRect rect, float radius, Color color);
    // Turned by the angle (degrees, counter-clockwise on screen) about its centre.
    void FillEllipse(SDL_FPoint centre, float radiusX, float radiusY, Color color,
                     float angle = 0.0f);
    // A stadium: a rounded rectangle whose ends are half circles, turned by the angle
    // (degrees, counter-clockwise on screen) about its centre.
    void FillCapsule(SDL_FPoint centre, float width, float height, float angle, Color color);
    // A rectangle turned about its centre.
    void FillRotatedRect(SDL_FPoint centre, float width, float height, float angle, Color color);
    // Top to bottom, over the whole of the rectangle.
    void FillVerticalGradient(SDL_FRect rect, Color top, Color bottom);

    // The outline of a rounded rectangle, with as many points as a circle of that size needs.
    static std::vector<SDL_FPoint> RoundedRectOutline(SDL_FRect rect, float radius);

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The colour a little darker (towards black), for outlines and pressed buttons.
Color Darker(Color color, float amount);
SDL_Color ToSdl(Color color);

}  // namespace platform
