/*
 * Converts saved-state values between SqliteValue and a row's type and value columns. Reading
 * checks the declared type against SQLite's storage class and yields monostate when the two don't
 * fit. Binding writes the type first, then the value in the next parameter, and hands SQLite's
 * result code back to the caller. The comparison and the description work on values already in
 * memory and touch no statement.
 */
#include "platform/store/SqliteValue.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace platform {

SqliteValue DecodeSqliteValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kSqliteInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // An integer outside the int range isn't truncated: 2147483648 fails this test and leaves
        // the chain for the monostate at the end.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } else if (type == kSqliteFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        return static_cast<float>(sqlite3_column_double(row, 2));  // INTEGER: a hand-edited "3".
    } else if (type == kSqliteFloat && storage == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    } else if (type == kSqliteString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        const void* data = storage == SQLITE_TEXT
                               ? static_cast<const void*>(sqlite3_column_text(row, 2))
                               : sqlite3_column_blob(row, 2);
        // The byte count is asked for after the text or blob pointer, since fetching text may
        // convert the value and change its length. Taking the size from here also keeps embedded
        // zero bytes.
        const int size = sqlite3_column_bytes(row, 2);
        // SQLite returns a null pointer for a zero-length blob, which becomes an empty string
        // here.
        return data != nullptr
                   ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                   : std::string();
    }
    return std::monostate{};
}

int BindSqliteText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("saved-state text longer than 2 GiB");
    }
    // SQLITE_STATIC means SQLite makes no copy, so the caller's bytes must stay alive and
    // unchanged while they are bound.
    return sqlite3_bind_text(statement, index, text.data() != nullptr ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

int BindSqliteValue(sqlite3_stmt* statement, int typeIndex, const SqliteValue& value) {
    const int valueIndex = typeIndex + 1;
    if (const int* i = std::get_if<int>(&value)) {
        const int rc = sqlite3_bind_int(statement, typeIndex, kSqliteInt);
        return rc != SQLITE_OK ? rc : sqlite3_bind_int(statement, valueIndex, *i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        const int rc = sqlite3_bind_int(statement, typeIndex, kSqliteFloat);
        if (rc != SQLITE_OK) return rc;
        // SQLite stores a NaN real as NULL anyway; say so explicitly.
        return std::isnan(*f) ? sqlite3_bind_null(statement, valueIndex)
                              : sqlite3_bind_double(statement, valueIndex, static_cast<double>(*f));
    }
    if (const std::string* s = std::get_if<std::string>(&value)) {
        const int rc = sqlite3_bind_int(statement, typeIndex, kSqliteString);
        return rc != SQLITE_OK ? rc : BindSqliteText(statement, valueIndex, *s);
    }
    // A monostate gets here before either parameter has been bound.
    return SQLITE_MISUSE;  // No writer stores a value no reader can use.
}

bool SameSqliteValue(const SqliteValue& held, const SqliteValue& value) {
    const float* a = std::get_if<float>(&held);
    const float* b = std::get_if<float>(&value);
    if (a != nullptr && b != nullptr) {
        // Plain == would call 0.0f and -0.0f equal and a NaN different from itself.
        return (std::isnan(*a) && std::isnan(*b)) || std::memcmp(a, b, sizeof *a) == 0;
    }
    return held == value;
}

std::string_view DescribeSqliteValue(const SqliteValue& value) {
    // The indexes follow the order of SqliteValue's alternatives, so reordering the variant means
    // renumbering these cases; monostate, index 0, takes the default.
    switch (value.index()) {
        case 1:
            return "an int";
        case 2:
            return "a float";
        case 3:
            return "a string";
        default:
            return "a value no reader can use";
    }
}

}  // namespace platform
