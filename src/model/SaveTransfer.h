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

// Writes every key of the save to `file` as a SaveDocument; returns how many. Throws
// std::runtime_error naming the file or the key when it cannot.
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
