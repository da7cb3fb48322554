/*
 * Copies the rows of saved_state into a map through the store's own connection, decoding each
 * value with DecodeSqliteValue.
 */
#include "support/CommittedEntries.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "platform/store/SqliteValue.h"

namespace platform {

SqliteStore::Entries CommittedEntries(const SqliteStore& store) {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(store.connection(), "SELECT key, type, value FROM saved_state", -1, &all,
                           nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(store.connection()));
    }
    SqliteStore::Entries entries;
    while (sqlite3_step(all) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(all, 0));
        // The key is built from its byte count, so an embedded zero byte does not cut it, and
        // copied before the next step invalidates the pointer.
        entries.emplace(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(all, 0))),
                        DecodeSqliteValue(all));
    }
    sqlite3_finalize(all);
    return entries;
}

}  // namespace platform
