#pragma once

#include <SDL.h>

#include "platform/core/Vector.h"
#include "platform/ui/Picture.h"

namespace platform {

class Painter;

// Draws a flat picture into an element's rectangle on the screen (y down), tinted.
class PicturePainter {
  public:
    explicit PicturePainter(Painter& painter) : painter_(painter) {}

    void Draw(const Picture& picture, SDL_FRect rect, Color tint);

    // The corner radius of a rounded panel of this rectangle.
    static float PanelCorner(SDL_FRect rect);

  private:
    Painter& painter_;
};

}  // namespace platform
