/*
 * Runs the game in a window, or plays it unseen to a given time and saves one picture. Both paths
 * build SDL first, then the services, then the game, so the game is torn down before what it draws
 * and plays through. Failures other than a missing display leave as exceptions.
 */
#include "app/window/WindowApp.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/AppServices.h"
#include "app/OffscreenGame.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/services/Settings.h"

namespace {

void PrintNoDisplay() {
    std::fputs(
        "skylift: no display found; these need none: '--headless --seconds 60' (plays a minute) "
        "or '--screenshot shot.png --at 10' (the game at 10 s in a PNG)\n",
        stderr);
}

}  // namespace

int WindowApp::Run() {
    switch (options_.mode()) {
        case AppOptions::Mode::Window:
            return RunWindow();
        case AppOptions::Mode::Screenshot:
            return RunScreenshot();
        default:
            std::fputs("skylift-window: only the window and --screenshot run here; use skylift\n",
                       stderr);
            return 1;
    }
}

int WindowApp::RunWindow() {
    if (!platform::SdlWindowApp::HasDisplay()) {
        PrintNoDisplay();
        return kNoDisplay;
    }
    // Declared outside the try block so that they outlive it and the game; the window goes before
    // the SDL session it needs.
    std::optional<platform::SdlSession> sdl;
    std::optional<platform::SdlWindowApp> window;
    try {
        sdl.emplace(SDL_INIT_VIDEO);
        window.emplace(*game_.pictures, Pixels());
    } catch (const std::runtime_error&) {
        PrintNoDisplay();
        return kNoDisplay;
    }
    AppServices services(options_);
    services.PlayThrough(std::make_unique<platform::SdlAudio>(services.log()),
                         std::make_unique<platform::SdlVibration>(services.log()));
    BootedGame game(services, game_, options_.awayMinutes);
    window->Run(game.engine);
    return 0;
}

platform::Vec2 WindowApp::Pixels() const {
    return {static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)};
}

InputScript WindowApp::LoadScript(platform::Vec2 screen) const {
    return options_.script ? InputScript::Load(*options_.script, screen) : InputScript{};
}

int WindowApp::RunScreenshot() {
    // Nothing is shown on screen, so no display is needed.
    if (!platform::Settings::ProcessVariable("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The script's taps are converted for this size, so the game's screen has to be resized to the
    // same one before the run starts.
    const platform::Vec2 screen = platform::Screen::Fitting(Pixels());
    InputScript script = LoadScript(screen);
    platform::SdlSession sdl(SDL_INIT_VIDEO);
    AppServices services(options_);
    OffscreenGame play(services, game_, options_.tapsPerSecond, std::move(script),
                       options_.awayMinutes);
    play.game.engine.screen().Resize(screen);
    play.run.RunTo(options_.at);
    platform::OffscreenRenderer renderer(*game_.pictures, Pixels());
    renderer.Render(play.game.engine);
    renderer.SavePng(*options_.screenshot);
    fmt::print("wrote {} ({}x{}) at {:.2f} s\n", options_.screenshot->string(),
               static_cast<int>(renderer.size().x), static_cast<int>(renderer.size().y),
               play.run.seconds());
    return 0;
}
