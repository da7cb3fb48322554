#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// "SKYL": marks a file as this game's saved state (PRAGMA application_id).
inline constexpr std::int32_t kSaveApplicationId = 0x534B594C;
// PRAGMA user_version of the saved_state layout.
inline constexpr int kSaveSchemaVersion = 1;

// Whether a failure came of the disk being full: SQLite says so for its journal and file, and
// reports an I/O error (with the system's "no space") for its shared-memory file.
bool IsDiskFull(sqlite3* db, int rc);
// SQLite's last error on `db`, as "the disk is full" when it came of that, else SQLite's words.
std::string DescribeSqliteError(sqlite3* db);

// "cannot open the saved-state store '<path>': <reason>".
std::string SaveOpenError(const std::filesystem::path& path, std::string_view reason);

// Whether the file's first bytes are a SQLite header carrying this game's application id:
// read straight from the file, so it answers for a file SQLite can no longer open.
bool CarriesSaveMark(const std::filesystem::path& file);

// Throws for a failed step of opening the save: SaveDamaged when SQLite reports corruption
// (or "not a database") in a file that carries the game's mark or whose header was zeroed,
// std::runtime_error otherwise.
[[noreturn]] void FailSaveOpen(const std::filesystem::path& path, int rc, std::string_view reason);

// Checks an opened file before anything is written to it, reading only: it passes SQLite's
// quick check, and it is either new (no application id, no tables) or this game's (its
// application id, a schema version this build reads, the saved_state table's own layout).
// Returns true for a new file. Throws, as FailSaveOpen does, naming the path and the reason.
bool CheckSaveFile(sqlite3* db, const std::filesystem::path& path);

}  // namespace platform
