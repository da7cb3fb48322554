#include "platform/sdl/SdlWindowApp.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/time/RoutineFailure.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

constexpr double kMaxFrameSeconds = 0.1;
constexpr double kMinFrameSeconds = 1.0 / 60.0;

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool SdlWindowApp::HasDisplay() {
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
}

SdlWindowApp::SdlWindowApp()
    : window_(SDL_CreateWindow("Skylift", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(Canvas::kScreenSize.x),
                               static_cast<int>(Canvas::kScreenSize.y), SDL_WINDOW_RESIZABLE)) {
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
}

SdlWindowApp::~SdlWindowApp() = default;

void SdlWindowApp::Run(Engine& engine) {
    SdlRenderer drawer(renderer_.get());
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (Pump(engine)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        try {
            engine.Tick(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
        } catch (const RoutineFailure&) {
            // The frame completed and the engine logged the failure; a player's window goes on.
        }
        drawer.Render(engine);
        SDL_RenderPresent(renderer_.get());
        // Without vsync (a software renderer) hold the loop at 60 Hz.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < kMinFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0));
        }
    }
}

bool SdlWindowApp::Pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (pointer_.Handle(event, engine.input())) continue;
        switch (event.type) {
            case SDL_QUIT:
                engine.Quit();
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
                        if (minimised_) engine.SetPause(false);
                        minimised_ = false;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace platform
