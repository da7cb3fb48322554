#pragma once

#include <SDL.h>

#include "platform/core/Vector.h"
#include "platform/sdl/PicturePainter.h"
#include "platform/sdl/SolidPainter.h"

namespace platform {

class Engine;
class GameObject;
class Image;
class Painter;
class PictureBook;
class TextPainter;

// Draws every canvas over the world, canvases in sorting order and each tree in child order
// (later on top): images, then texts, then a model view's model, of every active element. An
// image shows the picture its sprite names in the game's book, else its plain shape.
class InterfacePainter {
  public:
    InterfacePainter(Painter& painter, TextPainter& text, const PictureBook& pictures,
                     const Vec2& screenSize)
        : painter_(painter),
          text_(text),
          solid_(painter, text, screenSize),
          pictureDrawer_(painter),
          pictures_(pictures),
          screen_(screenSize) {}

    void Draw(const Engine& engine);
    // An element's screen rectangle in the window's pixels, y down.
    [[nodiscard]] SDL_FRect PixelRect(const GameObject& object) const;

  private:
    void DrawTree(const GameObject& object, bool pressed);
    // A scroll window's children, cut to its rectangle.
    void DrawClipped(const GameObject& window, SDL_FRect rect, bool pressed);
    void DrawImage(const Image& image, SDL_FRect rect, bool pressed);
    // The shapes below a model view, front on, fitted into its rectangle.
    void DrawModel(const GameObject& view, SDL_FRect rect);

    Painter& painter_;
    TextPainter& text_;
    SolidPainter solid_;
    PicturePainter pictureDrawer_;
    const PictureBook& pictures_;
    const Vec2& screen_;  // the renderer's, which follows the screen
};

}  // namespace platform
