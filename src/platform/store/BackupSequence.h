#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>

namespace platform {

// The order of the save's backups, kept inside each one (a table backup_sequence of one row) so
// that it survives the clock being moved: a backup's time in its name is for people, its
// sequence tells which is newest. A restored backup carries its row into the save, where nothing
// reads it; the next backup of the save overwrites it with its own.
class BackupSequence {
  public:
    // Writes `sequence` into the open database; SQLite's result code.
    static int Write(sqlite3* db, std::int64_t sequence);
    // The sequence kept in the backup file, or 0 for one without (taken before backups kept
    // one, or not readable).
    [[nodiscard]] static std::int64_t Read(const std::filesystem::path& file);
};

}  // namespace platform
