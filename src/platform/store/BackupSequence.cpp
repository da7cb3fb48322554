/*
 * Keeps a backup's sequence number in a one-row table inside the database itself. Write creates
 * the table when needed; the fixed id with its CHECK and the REPLACE keep it at one row.
 */
#include "platform/store/BackupSequence.h"

#include <fmt/format.h>

namespace platform {

int BackupSequence::Write(sqlite3* db, std::int64_t sequence) {
    const std::string sql = fmt::format(
        "CREATE TABLE IF NOT EXISTS backup_sequence ("
        " id INTEGER PRIMARY KEY CHECK (id = 1), sequence INTEGER NOT NULL);"
        "INSERT OR REPLACE INTO backup_sequence (id, sequence) VALUES (1, {})",
        sequence);
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::int64_t BackupSequence::Read(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::int64_t sequence = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // A file without the table fails at the prepare and an empty table at the step; both leave
        // the result at 0.
        if (sqlite3_prepare_v2(db, "SELECT sequence FROM backup_sequence WHERE id = 1", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            sequence = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    // Runs after a failed open too, since SQLite usually hands back a handle even then.
    sqlite3_close_v2(db);
    return sequence;
}

}  // namespace platform
