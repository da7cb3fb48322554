#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Log;
class SaveBackups;
class SqliteStore;
class WallClock;
}  // namespace platform

// Throws std::runtime_error naming the folder when it holds no save to export (the folder or its
// saved-state.db is missing). Creates nothing: run before the save is opened, which would make a
// new one.
void RequireSaveToExport(const std::filesystem::path& dataDirectory);

// Writes every key of the save to `file` as a SaveDocument; returns how many. The document is
// written to a new file beside `file` and renamed into place, so an existing `file` is replaced
// whole or left as it was. Refuses (std::runtime_error naming the file) a save with no keys and a
// `file` that is one of the data folder's own: the save and what SQLite keeps beside it, its
// backups and damaged copies, the log, the journals, the settings, whether named directly or
// through a link. Any other fault throws std::runtime_error naming the file and the key.
std::size_t ExportSave(const platform::SqliteStore& store, const std::filesystem::path& file);

struct ImportResult {
    std::size_t keys = 0;
    std::vector<std::string> warnings;  // also logged
    std::filesystem::path backup;       // the save as it was before
};

// Reads and checks the document completely (the shipped catalogs tell the names the game
// knows), then backs the save up and replaces its whole state in one transaction. Throws
// std::runtime_error naming the file and the fault before anything is changed.
ImportResult ImportSave(const std::filesystem::path& file, platform::SqliteStore& store,
                        platform::SaveBackups& backups, const platform::WallClock& clock,
                        platform::Log& log);
