#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/services/WallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"

namespace platform {

class Log;

// The save as opened at start: the store, and the backup it was restored from when the file
// was found damaged.
struct OpenedSave {
    std::unique_ptr<SqliteStore> store;
    std::optional<SaveBackups::Backup> restoredFrom;
};

// Opens the save. When it is this game's but damaged (SaveDamaged), the damaged file (and its
// -wal and -shm) is moved aside to saved-state-damaged-YYYYMMDD-HHMMSS.db beside it, never
// deleted, the newest backup that passes SQLite's integrity check is copied into its place and
// opened, and the log says so. A file that exists but holds no save (zero bytes) is damage too
// when a good backup exists; with none it becomes a new game. With no good backup any other
// damaged file stays where it is and the opening's error is thrown as it was; a file that is
// not the game's is refused untouched.
OpenedSave OpenSaveRepairing(const std::filesystem::path& file, const SqliteStore::Options& options,
                             const SaveBackups& backups, const LocalDateTime& now, Log& log);

// Whether the file is a whole database of this game that passes SQLite's integrity check;
// read only.
bool PassesIntegrityCheck(const std::filesystem::path& file);

}  // namespace platform
