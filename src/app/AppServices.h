#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Services.h"
#include "platform/services/WallClock.h"

struct AppOptions;

namespace platform {
class AudioTally;
class BetweenFrames;
class DesktopNotifications;
class Dispatcher;
class Engine;
class FakeClock;
class LocaleCulture;
class PlayerNotices;
class ReportedStore;
class SaveBackups;
class SaveLock;
class SaveUpkeep;
class SavedStateStore;
class SeededRandom;
class Settings;
class SimulatedServices;
class SpdLog;
class SqliteStore;
class SteppedClock;
class VibrationTally;
}  // namespace platform

// The services of one run of the command, built from its flags: saved state, log, analytics and
// the reminders' journal in the data folder, desktop notifications, the deployment's settings, the
// culture, seeded random numbers, the simulated ad networks and online services. The window gets
// the real clock and the sound and vibration it hands over; a run without a window a clock that
// moves only with the frames, and silent tallies of sounds and buzzes. The save is backed up at
// start, before the first write (and restored from the newest good backup when it is found
// damaged), then looked after between frames. The data folder is locked for the run, so a second
// game, export or import on it is refused. Lives longer than the engine it serves.
class AppServices {
  public:
    // A run on `scratchSave`, a store of the caller's that outlives it (the simulator keeps one
    // in memory across its app starts), leaves the data folder's save file alone: the scratch
    // save is neither repaired nor backed up, this run's log gets its lines while it lasts, and
    // what it holds unsaved is committed before it is handed back; its data folder is not locked.
    // Throws std::runtime_error when the data folder, the store, the log or the locale fails,
    // platform::SaveInUse when another process uses the data folder.
    explicit AppServices(const AppOptions& options, platform::SqliteStore* scratchSave = nullptr);
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;
    ~AppServices();

    platform::Services services();
    // The game then reads and writes the save through `store` (which keeps the save's writes
    // somewhere of its own too) and runs `upkeep` between frames, which runs the save's own;
    // both outlive this.
    void FrontSave(platform::SavedStateStore& store, platform::BetweenFrames& upkeep);
    [[nodiscard]] platform::BetweenFrames& saveUpkeep();
    // Puts the simulated ads' overlay into the booted engine and routes their focus to it.
    void AttachTo(platform::Engine& engine);
    // The window's sound and vibration, given before the first services(); a run without a
    // window has its tallies.
    void PlayThrough(std::unique_ptr<platform::AudioOutput> audio,
                     std::unique_ptr<platform::Vibration> vibration);
    // Moves the frame-driven clock of a run without a window; the real one moves by itself.
    void AdvanceWallClock(double seconds);

    [[nodiscard]] const std::filesystem::path& dataDirectory() const { return dataDir_; }
    [[nodiscard]] platform::SqliteStore& save() { return *store_; }
    [[nodiscard]] platform::SaveBackups& backups() { return *backups_; }
    // The save was found damaged at start and restored from a backup.
    [[nodiscard]] bool saveRestored() const { return saveRestored_; }
    [[nodiscard]] const platform::WallClock& clock() const { return *clock_; }
    [[nodiscard]] platform::Log& log();
    // What the tallies heard and felt, for a headless summary; empty in the window.
    [[nodiscard]] std::vector<std::string> TallyLines() const;

  private:
    std::filesystem::path dataDir_;
    // Taken before anything in the folder is opened: one game per data folder.
    std::unique_ptr<platform::SaveLock> lock_;
    bool saveRestored_ = false;
    // The log first: the others log until they are gone.
    std::unique_ptr<platform::SpdLog> log_;
    std::unique_ptr<platform::Settings> settings_;
    // The data folder's save, unless the run is on a scratch save.
    std::unique_ptr<platform::SqliteStore> ownStore_;
    platform::SqliteStore* store_ = nullptr;
    // In front of the store when a test asks for each write to be told on its pipe.
    std::unique_ptr<platform::ReportedStore> reported_;
    std::unique_ptr<platform::WallClock> clock_;
    // Moves the clock of a run without a window; none in the window.
    std::unique_ptr<platform::SteppedClock> steppedClock_;
    std::unique_ptr<platform::LocaleCulture> culture_;
    std::unique_ptr<platform::PlayerNotices> notices_;
    std::unique_ptr<platform::SaveBackups> backups_;
    std::unique_ptr<platform::SaveUpkeep> saveUpkeep_;
    platform::SavedStateStore* saveFront_ = nullptr;
    platform::BetweenFrames* upkeepFront_ = nullptr;
    std::unique_ptr<platform::SeededRandom> random_;
    std::unique_ptr<platform::Dispatcher> dispatcher_;
    std::unique_ptr<platform::SimulatedServices> online_;
    std::unique_ptr<platform::DesktopNotifications> notifications_;
    std::unique_ptr<platform::AudioOutput> audio_;
    std::unique_ptr<platform::Vibration> vibration_;
    platform::AudioTally* audioTally_ = nullptr;
    platform::VibrationTally* vibrationTally_ = nullptr;
};
