#pragma once

#include "platform/services/BetweenFrames.h"

namespace platform {

class Log;
class PlayerNotices;
class SaveBackups;
class SqliteStore;
class WallClock;

// Looks after the save between frames: commits the writes a failing disk refused (every
// `retrySeconds` while any is left), tells the player once per failure that the game cannot
// save, and takes a backup every `backupSeconds` of play and at quit. A backup that fails is
// logged and tried again at the next turn; the game never stops for it. At quit it commits
// every write still unsaved, including those a store holds (the balance simulator's scratch
// save commits its session there). A scratch save that no one restores takes no backups.
class SaveUpkeep final : public BetweenFrames {
  public:
    struct Options {
        double backupSeconds = 300.0;
        double retrySeconds = 1.0;
        bool backups = true;
    };

    SaveUpkeep(SqliteStore& store, SaveBackups& backups, const WallClock& clock,
               PlayerNotices& notices, Log& log, Options options);

    void AfterFrame(double seconds) override;
    void AtQuit() override;
    // Backs the save up now; false (and a log line) when it fails.
    bool BackUp();

  private:
    void TellFailure();

    SqliteStore& store_;
    SaveBackups& backups_;
    const WallClock& clock_;
    PlayerNotices& notices_;
    Log& log_;
    Options options_;
    double sinceBackup_ = 0.0;
    double sinceRetry_ = 0.0;
    bool told_ = false;
};

}  // namespace platform
