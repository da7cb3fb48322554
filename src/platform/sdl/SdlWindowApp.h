#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlPointerInput.h"

namespace platform {

class Engine;

// The game in a 405x720 window titled "Skylift": runs the frame loop at the display's refresh
// (at most 60 Hz) with the real frame time, clamped to 0.1 s so a stall does not leap the game
// ahead; a left click or a finger is a tap, the wheel zooms, focus and minimising reach the
// game. Needs an
// SdlSession with video.
class SdlWindowApp {
  public:
    // Whether a window can be shown at all: a desktop session is running.
    static bool HasDisplay();

    // Throws std::runtime_error with SDL's reason when the window cannot be opened.
    SdlWindowApp();
    SdlWindowApp(const SdlWindowApp&) = delete;
    SdlWindowApp& operator=(const SdlWindowApp&) = delete;
    ~SdlWindowApp();

    // Until the window is closed; the game then gets its quit notification.
    void Run(Engine& engine);

  private:
    // False when the player closed the window.
    bool Pump(Engine& engine);

    std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window_;
    // Released before the window it draws into.
    std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer_;
    SdlPointerInput pointer_;
    bool minimised_ = false;
};

}  // namespace platform
