#include "platform/store/SaveUpkeep.h"

#include <stdexcept>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/WallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"

namespace platform {

SaveUpkeep::SaveUpkeep(SqliteStore& store, SaveBackups& backups, const WallClock& clock,
                       PlayerNotices& notices, Log& log, Options options)
    : store_(store),
      backups_(backups),
      clock_(clock),
      notices_(notices),
      log_(log),
      options_(options) {}

void SaveUpkeep::AfterFrame(double seconds) {
    // Writes a store holds on purpose wait for the quit; those a failure kept are retried.
    if (!store_.writeFailure().empty()) {
        sinceRetry_ += seconds;
        if (sinceRetry_ >= options_.retrySeconds) {
            sinceRetry_ = 0.0;
            store_.CommitUnsaved();
        }
    }
    TellFailure();
    if (!options_.backups) return;
    sinceBackup_ += seconds;
    if (sinceBackup_ >= options_.backupSeconds) {
        sinceBackup_ = 0.0;
        BackUp();
    }
}

void SaveUpkeep::AtQuit() {
    store_.CommitUnsaved();
    if (options_.backups) BackUp();
}

bool SaveUpkeep::BackUp() {
    try {
        backups_.Take(store_, clock_.LocalNow());
        return true;
    } catch (const std::runtime_error& error) {
        log_.Error(error.what());
        return false;
    }
}

// Once per run of failed writes: a disk that heals and fails again is told again.
void SaveUpkeep::TellFailure() {
    const std::string& failure = store_.writeFailure();
    if (failure.empty()) {
        told_ = false;
    } else if (!told_) {
        told_ = true;
        notices_.Post("Can't save: " + failure);
    }
}

}  // namespace platform
