/*
 * Runs the one task the flags chose and reports it as printed lines and an exit code. Run picks
 * the branch from the options' mode. The headless, export and import branches each build their own
 * AppServices, which opens the saved state, and keep it until their last line is printed; the
 * window and screenshot modes hand the arguments to another program instead.
 */
#include "app/App.h"

#include <fmt/format.h>

#include <cstdio>

#include "app/AppServices.h"
#include "app/OffscreenGame.h"
#include "app/WindowHandoff.h"
#include "model/SaveTransfer.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataDirectory.h"
#include "simulator/SimulationCommand.h"

int App::Run() {
    switch (options_.mode()) {
        case AppOptions::Mode::Window:
        case AppOptions::Mode::Screenshot:
            return WindowHandoff::Exec(argv_);
        case AppOptions::Mode::Headless:
            return RunHeadless();
        case AppOptions::Mode::Export:
            return RunExport();
        case AppOptions::Mode::Import:
            return RunImport();
        case AppOptions::Mode::Simulate:
            return RunSimulationCommand(options_);
    }
    // Reached only if mode() gives a value outside the enum, as each listed mode returns above.
    return 1;
}

InputScript App::LoadScript() const {
    return options_.script ? InputScript::Load(*options_.script) : InputScript{};
}

int App::RunHeadless() {
    // Read before AppServices opens the save, so a script that fails to load ends the run with the
    // save untouched.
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
    // Can be less than the seconds above: 60 seconds with an ad covering 5 of them give about 55.
    fmt::print("game seconds: {:.2f}\n", engine.clock().time());
    if (game_.summary) {
        for (const std::string& line : game_.summary(engine)) fmt::print("{}\n", line);
    }
    for (const std::string& line : services.TallyLines()) fmt::print("{}\n", line);
    fmt::print("data: {}\n", services.dataDirectory().string());
    return 0;
}

int App::RunExport() {
    // Opening the save would make an empty one where there is none.
    RequireSaveToExport(platform::DataDirectory::Locate(
        options_.dataDir, platform::DataDirectory::Environment::FromProcess()));
    AppServices services(options_);
    // exportFile has a value here, since mode() gives Export only when it is set; RunImport relies
    // on importFile in the same way.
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
