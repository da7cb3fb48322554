#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace platform {

class Canvas;

// The phone's screen in interface pixels: always 405 wide, and as tall as the phone's shape gives,
// from 720 (9:16, the shape every screen is laid out for) to 945 (9:21). Root canvases the scene
// left unsized follow it, so an element anchored to the top stays at the top, one anchored to the
// bottom at the bottom and a stretched one stretches.
class Screen {
  public:
    // The 9:16 screen the interface is laid out for, and the tallest shape the game fills.
    static constexpr Vec2 kLaidOut{405.0f, 720.0f};
    static constexpr Vec2 kTallest{405.0f, 945.0f};

    // The screen an output of that many pixels shows, whole interface pixels: 405 wide and of the
    // output's shape. An output wider than 9:16 (a desktop window, a tablet) keeps 405x720 with
    // bands at its sides; one taller than 9:21 gets 405x945 with bands above and below.
    [[nodiscard]] static Vec2 Fitting(Vec2 output);

    [[nodiscard]] Vec2 size() const { return size_; }
    // Interface pixels (origin bottom left, y up) of a screen pixel (origin top left, y down),
    // as the window and every desktop tool count them.
    [[nodiscard]] Vec2 FromPixel(Vec2 pixel) const { return {pixel.x, size_.y - pixel.y}; }

    // Lays the following canvases out again at once.
    void Resize(Vec2 size);

    // Called by the root canvases that cover the screen as they wake and go.
    void Follow(Canvas& canvas);
    void Unfollow(const Canvas& canvas);

  private:
    Vec2 size_ = kLaidOut;
    std::vector<Canvas*> canvases_;
};

}  // namespace platform
