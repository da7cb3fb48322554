/*
 * Opens the save and, when it turns out damaged, swaps in the newest backup that passes a full
 * integrity check. The opening error drives everything: SaveDamaged starts the search through the
 * backups, and any other exception goes straight to the caller. A good backup means moving the old
 * files aside, copying the backup in and opening again. Without one, an empty file becomes a new
 * game and any other damage is thrown on.
 */
#include "platform/store/SaveRepair.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/store/SaveDamaged.h"
#include "platform/store/SaveFileCheck.h"

namespace platform {
namespace {

// Beside the save, named for when it was found; a second one in the same second gets a count.
std::filesystem::path AsideName(const std::filesystem::path& file, const LocalDateTime& now) {
    // Cutting the prefix from the backup name leaves "20261224-054233.db", so the result is
    // "saved-state-damaged-20261224-054233.db", and a second one
    // "saved-state-damaged-2-20261224-054233.db".
    const std::string stamp = SaveBackups::FileName(now).substr(std::string("saved-state-").size());
    std::filesystem::path aside = file.parent_path() / ("saved-state-damaged-" + stamp);
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file.parent_path() / fmt::format("saved-state-damaged-{}-{}", n, stamp);
    }
    return aside;
}

// A source that does not exist is no error, as the -wal and -shm files are not always there.
void MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) return;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot move the damaged save '{}' aside: {}",
                                             from.string(), error.message()));
    }
}

// Copies the backup to a temporary file of mode 0600 and renames it into place.
void Restore(const std::filesystem::path& backup, const std::filesystem::path& file) {
    // In the same folder as the save, so the rename stays within one file system and puts the
    // whole file in place in one step. A partial copy left by an earlier attempt is overwritten.
    const std::filesystem::path partial = file.string() + ".restoring";
    std::error_code error;
    std::filesystem::copy_file(backup, partial, std::filesystem::copy_options::overwrite_existing,
                               error);
    // Set before the rename, so the save never appears under its name with the backup's mode.
    if (!error && ::chmod(partial.c_str(), S_IRUSR | S_IWUSR) != 0) {
        error = std::error_code(errno, std::system_category());
    }
    if (!error) std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw std::runtime_error(fmt::format("cannot restore the backup '{}' to '{}': {}",
                                             backup.string(), file.string(), error.message()));
    }
}

}  // namespace

// Answers false for every failure instead of throwing, so the caller can go on to the next backup.
bool PassesIntegrityCheck(const std::filesystem::path& file) {
    if (!CarriesSaveMark(file)) return false;
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            ok = text != nullptr && std::string(reinterpret_cast<const char*>(text)) == "ok";
        }
        // Finalizing a null statement does nothing, so a failed prepare may come through here too.
        sqlite3_finalize(statement);
    }
    // Needed after a failed open as well, since SQLite usually hands out a handle even then.
    sqlite3_close_v2(db);
    return ok;
}

OpenedSave OpenSaveRepairing(const std::filesystem::path& file, const SqliteStore::Options& options,
                             const SaveBackups& backups, const LocalDateTime& now, Log& log) {
    // A copy, because the later openings use the caller's own options: by then an empty file may
    // have to be accepted as a new game.
    SqliteStore::Options refusingEmpty = options;
    refusingEmpty.refuseEmptyFile = true;
    try {
        return {std::make_unique<SqliteStore>(file, refusingEmpty), std::nullopt};
    } catch (const SaveDamaged& damaged) {
        // Newest first, so the first backup that passes loses the least progress.
        for (const SaveBackups::Backup& backup : backups.List()) {
            if (!PassesIntegrityCheck(backup.file)) {
                log.Error(fmt::format("saved-state backup '{}' fails the integrity check; skipped",
                                      backup.file.string()));
                continue;
            }
            const std::filesystem::path aside = AsideName(file, now);
            // SQLite finds a -wal by the database's name, so one left behind could be applied to
            // the restored copy. All three files are therefore out of the way before Restore runs.
            MoveIfPresent(file.string() + "-wal", aside.string() + "-wal");
            MoveIfPresent(file.string() + "-shm", aside.string() + "-shm");
            MoveIfPresent(file, aside);
            Restore(backup.file, file);
            // Logged before the store is opened again, so the move is on record even if that
            // opening throws.
            log.Error(fmt::format("{}; moved it to '{}' and restored the backup '{}'",
                                  damaged.what(), aside.string(), backup.file.string()));
            return {std::make_unique<SqliteStore>(file, options), backup};
        }
        if (damaged.empty()) {
            log.Info(fmt::format("{}; there is no backup to restore, so a new game starts",
                                 damaged.what()));
            return {std::make_unique<SqliteStore>(file, options), std::nullopt};
        }
        log.Error(fmt::format("{}; no backup in '{}' passes the integrity check", damaged.what(),
                              backups.folder().string()));
        // Rethrows the original SaveDamaged, with its type and message intact; the damaged file
        // has not been moved.
        throw;
    }
}

}  // namespace platform
