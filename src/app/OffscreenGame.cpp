#include "app/OffscreenGame.h"

#include <utility>

#include "app/AppServices.h"

BootedGame::BootedGame(AppServices& services, const GameEntry& game,
                       std::optional<double> awayMinutes)
    : engine(services.services()) {
    if (awayMinutes && game.backdateQuit) {
        game.backdateQuit(services.services(), *awayMinutes * 60.0);
    }
    game.registerScenes(engine);
    engine.Boot(game.firstScene);
    services.AttachTo(engine);
    // A phone reports the focus the app has at launch; the ad service takes that first report
    // as the start of its focus rule.
    engine.SetFocus(true);
}

OffscreenGame::OffscreenGame(AppServices& services, const GameEntry& entry, double tapsPerSecond,
                             InputScript script, std::optional<double> awayMinutes)
    : game(services, entry, awayMinutes),
      driver(game.engine, kFrameSeconds, [&services](double s) { services.AdvanceWallClock(s); }),
      run(driver, tapsPerSecond, std::move(script)) {}
