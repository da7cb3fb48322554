/*
 * Opens the game's window and drives the engine one frame at a time. A step hands the waiting
 * events to the engine, fits its screen to the window, ticks it by the time since the last step,
 * then draws and presents the result. Run repeats the step and waits out the rest of short frames;
 * a caller with its own frame loop uses Step directly. On the desktop a quit event ends the loop
 * before another tick, after the engine has been told to quit.
 */
#include "platform/sdl/SdlWindowApp.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Settings.h"
#include "platform/time/RoutineFailure.h"

namespace platform {

namespace {

constexpr double kMaxFrameSeconds = 0.1;
constexpr double kMinFrameSeconds = 1.0 / 60.0;

// A variable that is set but empty counts as not set.
bool EnvironmentSet(const char* name) {
    const std::optional<std::string> value = Settings::ProcessVariable(name);
    return value && !value->empty();
}

}  // namespace

bool SdlWindowApp::HasDisplay() {
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
}

SdlWindowApp::SdlWindowApp(const PictureBook& pictures, Vec2 size)
    : window_(SDL_CreateWindow("Skylift", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The fallback asks for no vsync, so the delay in Run is what paces it.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    // Built last because it draws through the renderer. It is declared after the renderer and so
    // is destroyed before it.
    drawer_.emplace(renderer_.get(), pictures);
    frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    // The first step measures from here; left at zero, the counter's whole value would count as
    // elapsed time.
    last_ = SDL_GetPerformanceCounter();
}

SdlWindowApp::~SdlWindowApp() = default;

void SdlWindowApp::Run(Engine& engine) {
    for (;;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!Step(engine)) return;
        // Without vsync (a software renderer) hold the loop at 60 Hz.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency_;
        if (spent < kMinFrameSeconds) {
            // The cast drops the fraction of a millisecond: 5 ms spent leaves 11.67 ms, and the
            // delay asked for is 11.
            SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0));
        }
    }
}

bool SdlWindowApp::Step(Engine& engine) {
    if (!Pump(engine)) return false;
    FollowWindow(engine);
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last_) / frequency_;
    // Moved on by the full time, so what the clamp cuts off is dropped and not caught up later: a
    // 2 s stall ticks 0.1 s and loses 1.9 s.
    last_ = now;
    try {
        engine.Tick(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
    } catch (const RoutineFailure&) {
        // The frame completed and the engine logged the failure; a player's window goes on.
    }
    drawer_->Render(engine);
    SDL_RenderPresent(renderer_.get());
    return true;
}

void SdlWindowApp::FollowWindow(Engine& engine) {
    int width = 0;
    int height = 0;
    // The size is in output pixels, which on a high-DPI display differ from the window's own
    // units. On failure the screen keeps its last shape.
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return;
    engine.screen().Resize(
        Screen::Fitting({static_cast<float>(width), static_cast<float>(height)}));
}

bool SdlWindowApp::Pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The pointer sees each event first; what it handles does not reach the switch.
        if (pointer_.Handle(event, engine.input(), engine.screen())) continue;
        switch (event.type) {
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    engine.input().QueueBack();
                }
                break;
#ifndef __EMSCRIPTEN__
            // In a browser the page's visibility is the app's focus and pause and leaving the
            // page its quit (BrowserPage): the canvas's own events would only arrive with the
            // next frame, once the page is shown again.
            case SDL_QUIT:
                engine.Quit();
                // Events still queued behind the quit are left unread.
                return false;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        engine.SetPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // SDL also reports a restore when a maximised window returns to its normal
                        // size, so only one that follows a minimise lifts the pause.
                        if (minimised_) engine.SetPause(false);
                        minimised_ = false;
                        break;
                    default:
                        break;
                }
                break;
#endif
            default:
                break;
        }
    }
    return true;
}

}  // namespace platform
