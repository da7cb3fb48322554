#pragma once

#include <SDL.h>

#include "platform/core/Vector.h"
#include "platform/sdl/SolidPainter.h"

namespace platform {

class CameraProjection;
class Engine;
class Material;
class Painter;
class Shape;
class TextPainter;

// Draws the world of the active and surviving scenes: the sky first, lit by its material's
// "_Exposure" (1 day, 0 night), then every other shape far to near through the scene camera.
class WorldPainter {
  public:
    WorldPainter(Painter& painter, TextPainter& text, const Vec2& screenSize)
        : painter_(painter), solid_(painter, text, screenSize), screen_(screenSize) {}

    void Draw(Engine& engine);

  private:
    void DrawSky(const Material& material, Color dayTop);
    void DrawShape(const Shape& shape, const CameraProjection& view, double now);

    Painter& painter_;
    SolidPainter solid_;
    const Vec2& screen_;  // the renderer's, which follows the screen
};

}  // namespace platform
