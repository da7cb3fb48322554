#pragma once

#include <SDL.h>

#include "platform/sdl/FontBook.h"
#include "platform/sdl/InterfacePainter.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/WorldPainter.h"

namespace platform {

class Engine;
class PictureBook;

// Draws one frame of an engine onto an SDL renderer at the size of the engine's screen, scaled to
// the output: the world through the scene camera, then the interface on top, its images showing
// the game's pictures. The caller presents or reads it back.
class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, const PictureBook& pictures);

    void Render(Engine& engine);

  private:
    // Draws a screen of that size, scaled to fill the output (SDL then counts the pointer's
    // pixels in it too).
    void Follow(Vec2 screen);

    SDL_Renderer* renderer_;
    // The screen drawn, in interface pixels: the engine's, as of the last frame.
    Vec2 screen_;
    FontBook fonts_;
    Painter painter_;
    TextPainter text_;
    WorldPainter world_;
    InterfacePainter interface_;
};

}  // namespace platform
