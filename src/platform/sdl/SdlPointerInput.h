#pragma once

#include <SDL.h>

#include <optional>

#include "platform/core/Vector.h"

namespace platform {

class Input;
class Screen;

// Turns SDL's mouse and touch events into the engine's one pointer, so a finger plays like the
// mouse: a left click or a finger's press and release is a tap, moving while held is a drag,
// the wheel scrolls. The first finger down drives the pointer until it lifts; other fingers are
// ignored, and so are the mouse events SDL makes up from touches. A finger's position is a share
// of the screen, which SDL's renderer already counts in the game's screen, as it does the mouse's
// pixels.
class SdlPointerInput {
  public:
    // False for an event that is not about the pointer or the wheel.
    bool Handle(const SDL_Event& event, Input& input, const Screen& screen);

  private:
    std::optional<SDL_FingerID> finger_;
};

}  // namespace platform
