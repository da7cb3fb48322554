#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/core/Vector.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/ui/Screen.h"

namespace platform {

class Engine;
class PictureBook;
class SdlRenderer;

// Draws frames into a memory surface of the given pixels with SDL's software renderer: no window,
// no display. The engine's screen is scaled to fill it. Needs an SdlSession with video (the dummy
// driver will do).
class OffscreenRenderer {
  public:
    explicit OffscreenRenderer(const PictureBook& pictures, Vec2 pixels = Screen::kLaidOut);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    void Render(Engine& engine);
    // The last frame as RGBA (each 0..255).
    [[nodiscard]] SDL_Color PixelAt(int x, int y) const;
    [[nodiscard]] Vec2 size() const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

  private:
    // Declared in the order they are built, so each is released before what it draws on.
    std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>> surface_;
    std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace platform
