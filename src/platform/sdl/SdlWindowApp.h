#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlPointerInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Screen.h"

namespace platform {

class Engine;
class PictureBook;

// The game in a window titled "Skylift", 405x720 unless asked otherwise: each frame takes the
// events, ticks the game with the real frame time, clamped to 0.1 s so a stall does not leap the
// game ahead, and shows the picture; a left click or a finger is a tap, the wheel zooms, Escape is
// the back key, focus and minimising reach the game. The game's screen takes the window's shape
// (Screen::Fitting), so a tall window or phone gets a taller screen. On the desktop Run holds the
// frames at the display's refresh (at most 60 Hz); in a browser the page's frame callback calls
// Step. Needs an SdlSession with video.
class SdlWindowApp {
  public:
    // Whether a window can be shown at all: a desktop session is running.
    [[nodiscard]] static bool HasDisplay();

    // Throws std::runtime_error with SDL's reason when the window cannot be opened. The game's
    // images show the pictures of the book.
    explicit SdlWindowApp(const PictureBook& pictures, Vec2 size = Screen::kLaidOut);
    SdlWindowApp(const SdlWindowApp&) = delete;
    SdlWindowApp& operator=(const SdlWindowApp&) = delete;
    ~SdlWindowApp();

    // Until the window is closed; the game then gets its quit notification.
    void Run(Engine& engine);
    // One frame; false, after the game's quit notification, once the player closed the window.
    bool Step(Engine& engine);

  private:
    // False when the player closed the window.
    bool Pump(Engine& engine);
    // The game's screen to the window's present shape.
    void FollowWindow(Engine& engine);

    std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window_;
    // Released before the window it draws into.
    std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer_;
    std::optional<SdlRenderer> drawer_;
    SdlPointerInput pointer_;
    double frequency_ = 1.0;
    Uint64 last_ = 0;
#ifndef __EMSCRIPTEN__
    bool minimised_ = false;
#endif
};

}  // namespace platform
