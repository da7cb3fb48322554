#pragma once

#include <SDL.h>

#include "platform/core/Vector.h"

namespace platform {

class Painter;
class Shape;
class TextPainter;

// Draws one world shape already placed on the screen: outlined, with a highlight on round
// solids. The world painter places shapes through the camera; the interface places a model
// shown as an icon.
class SolidPainter {
  public:
    SolidPainter(Painter& painter, TextPainter& text, const Vec2& screenSize)
        : painter_(painter), text_(text), screen_(screenSize) {}

    // The shape centred on `centre`, `size` pixels across, turned as its object is.
    void Draw(const Shape& shape, SDL_FPoint centre, Vec2 size);

  private:
    void DrawCylinder(const Shape& shape, SDL_FPoint centre, Vec2 size, float edge, Color outline,
                      Color light);
    void FillScreenRect(SDL_FPoint centre, float width, float height, Color color);

    Painter& painter_;
    TextPainter& text_;
    const Vec2& screen_;  // the renderer's, which follows the screen
};

}  // namespace platform
