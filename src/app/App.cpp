#include "app/App.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "app/AppServices.h"
#include "app/OffscreenGame.h"
#include "model/SaveTransfer.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/services/Settings.h"
#include "platform/store/DataDirectory.h"
#include "simulator/SimulationCommand.h"

namespace {

void PrintNoDisplay() {
    std::fputs(
        "skylift: no display found; try 'skylift --headless --seconds 60' or "
        "'skylift --screenshot shot.png --at 10'\n",
        stderr);
}

}  // namespace

int App::Run() {
    switch (options_.mode()) {
        case AppOptions::Mode::Window:
            return RunWindow();
        case AppOptions::Mode::Headless:
            return RunHeadless();
        case AppOptions::Mode::Screenshot:
            return RunScreenshot();
        case AppOptions::Mode::Export:
            return RunExport();
        case AppOptions::Mode::Import:
            return RunImport();
        case AppOptions::Mode::Simulate:
            return RunSimulationCommand(options_);
    }
    return 1;
}

int App::RunWindow() {
    if (!platform::SdlWindowApp::HasDisplay()) {
        PrintNoDisplay();
        return kNoDisplay;
    }
    std::optional<platform::SdlSession> sdl;
    std::optional<platform::SdlWindowApp> window;
    try {
        sdl.emplace(SDL_INIT_VIDEO);
        window.emplace(*game_.pictures);
    } catch (const std::runtime_error&) {
        PrintNoDisplay();
        return kNoDisplay;
    }
    AppServices services(options_);
    BootedGame game(services, game_, options_.awayMinutes);
    window->Run(game.engine);
    return 0;
}

InputScript App::LoadScript() const {
    return options_.script ? InputScript::Load(*options_.script) : InputScript{};
}

int App::RunHeadless() {
    InputScript script = LoadScript();
    AppServices services(options_);
    OffscreenGame play(services, game_, options_.tapsPerSecond, std::move(script),
                       options_.awayMinutes);
    play.run.RunTo(options_.seconds);
    platform::Engine& engine = play.game.engine;
    // The run ends as the player leaving the game, unless the script already quit.
    if (!play.run.quit()) engine.Quit();

    fmt::print("frames: {}\n", engine.frameCount());
    fmt::print("seconds: {:.2f}\n", play.run.seconds());
    fmt::print("game seconds: {:.2f}\n", engine.clock().time());
    if (game_.summary) {
        for (const std::string& line : game_.summary(engine)) fmt::print("{}\n", line);
    }
    for (const std::string& line : services.TallyLines()) fmt::print("{}\n", line);
    fmt::print("data: {}\n", services.dataDirectory().string());
    return 0;
}

int App::RunScreenshot() {
    // Nothing is shown on screen, so no display is needed.
    if (!platform::Settings::ProcessVariable("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    InputScript script = LoadScript();
    platform::SdlSession sdl(SDL_INIT_VIDEO);
    AppServices services(options_);
    OffscreenGame play(services, game_, options_.tapsPerSecond, std::move(script),
                       options_.awayMinutes);
    play.run.RunTo(options_.at);
    platform::OffscreenRenderer renderer(*game_.pictures);
    renderer.Render(play.game.engine);
    renderer.SavePng(*options_.screenshot);
    fmt::print("wrote {} ({}x{}) at {:.2f} s\n", options_.screenshot->string(),
               static_cast<int>(renderer.size().x), static_cast<int>(renderer.size().y),
               play.run.seconds());
    return 0;
}

int App::RunExport() {
    // Opening the save would make an empty one where there is none.
    RequireSaveToExport(platform::DataDirectory::Locate(
        options_.dataDir, platform::DataDirectory::Environment::FromProcess()));
    AppServices services(options_);
    const std::size_t keys = ExportSave(services.save(), *options_.exportFile);
    fmt::print("exported {} keys to {}\n", keys, options_.exportFile->string());
    return 0;
}

int App::RunImport() {
    AppServices services(options_);
    const ImportResult result = ImportSave(*options_.importFile, services.save(),
                                           services.backups(), services.clock(), services.log());
    for (const std::string& warning : result.warnings) fmt::print("warning: {}\n", warning);
    fmt::print("imported {} keys from {}; the save before is in {}\n", result.keys,
               options_.importFile->string(), result.backup.string());
    return 0;
}
