#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A saved-state value as the readers see it; monostate for a present key no reader can use
// (only a hand-edited file holds one: an int beyond 32 bits, a float that is text).
using SqliteValue = std::variant<std::monostate, int, float, std::string>;

// The type column of the saved_state table.
enum SqliteValueType : int { kSqliteInt = 1, kSqliteFloat = 2, kSqliteString = 3 };

// The value of the current row of a `SELECT key, type, value` statement.
SqliteValue DecodeSqliteValue(sqlite3_stmt* row);

// Binds the value to parameter `typeIndex` (its type) and the one after it (the value itself):
// ints as SQLite integers, floats as reals (a float widens to a double exactly; NaN as NULL),
// strings as text, kept only until the statement is reset.
int BindSqliteValue(sqlite3_stmt* statement, int typeIndex, const SqliteValue& value);

// Whether storing `value` would change what the readers of an entry holding `held` see. Floats
// compare by their bits (0 and -0 differ); every NaN is stored, and read back, as the quiet NaN.
bool SameSqliteValue(const SqliteValue& held, const SqliteValue& value);

// How a value of the stored row reads in a log line: "an int", "a float", "a string" or "a
// value no reader can use".
std::string_view DescribeSqliteValue(const SqliteValue& value);

// sqlite3_bind_text with a null pointer binds SQL NULL; an empty text is the empty text.
// Throws std::length_error above 2 GiB.
int BindSqliteText(sqlite3_stmt* statement, int index, std::string_view text);

}  // namespace platform
