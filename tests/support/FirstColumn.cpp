/*
 * Runs one statement and turns its outcome into text that a test can compare.
 */
#include "support/FirstColumn.h"

namespace platform {

std::string FirstColumn(sqlite3* db, const char* sql) {
    std::string result = "(error)";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            // Copied into result because finalizing the statement frees this text.
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "(null)";
        } else if (rc == SQLITE_DONE) {
            result = "(no row)";
        }
    }
    // After a failed prepare the statement is null, which sqlite3_finalize accepts.
    sqlite3_finalize(statement);
    return result;
}

}  // namespace platform
