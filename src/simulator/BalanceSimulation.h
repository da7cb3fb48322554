#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "app/GameEntry.h"
#include "model/CatalogLoader.h"
#include "platform/store/SqliteStore.h"
#include "simulator/PlayerProfile.h"
#include "simulator/ScratchFolder.h"
#include "simulator/SimulationResult.h"

// One model player over a number of calendar days of the real game. Each session is a fresh
// start of the app on the same saved state (loading scene, app-open ad and all), stepped
// headless at full speed; between sessions no frame runs and the fake wall clock jumps over the
// time away, so the game's own offline credit applies at the next start-up.
class BalanceSimulation {
  public:
    // Frames of the simulation: enough for a tap a frame apart from its release at ten taps
    // a second, and for the 0.1 s lift gate.
    static constexpr float kFrameSeconds = 1.0f / 30.0f;

    // Sees the share of the sessions done, from 0 to 1.
    using Progress = std::function<void(double done)>;

    // The game plays on `catalogs`, which outlive the simulation. The saved state is the game's
    // own SQLite store on a database in memory, kept across the sessions as a file would be:
    // nobody opens it after the simulation, so none of its writes go to a disk, and each
    // session's writes are committed together when it quits. The log and the analytics live in
    // a scratch folder of the simulation's own.
    BalanceSimulation(const Catalogs& catalogs, PlayerProfile profile);

    SimulationResult Run(int days, std::uint32_t seed, const Progress& progress = {});

  private:
    const Catalogs& catalogs_;
    GameEntry game_;
    PlayerProfile profile_;
    ScratchFolder data_;
    platform::SqliteStore save_;
};
