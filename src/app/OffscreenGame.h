#pragma once

#include <optional>

#include "app/GameEntry.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"

class AppServices;

// The engine with the game booted on its first scene and the simulated ads' overlay on top.
// With awayMinutes the game's quit stamp is first set that long before now.
struct BootedGame {
    BootedGame(AppServices& services, const GameEntry& game,
               std::optional<double> awayMinutes = std::nullopt);
    platform::Engine engine;
};

// The booted game stepped at a fixed frame with no window, the wall clock moving with it.
struct OffscreenGame {
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    OffscreenGame(AppServices& services, const GameEntry& entry, double tapsPerSecond,
                  InputScript script, std::optional<double> awayMinutes = std::nullopt);
    BootedGame game;
    platform::HeadlessDriver driver;
    HeadlessRun run;
};
