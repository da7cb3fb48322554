#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

// Runs `sql` on `db`, returning the first column of the first row as text: "(null)" for a NULL,
// "(no row)" when there is none, "(error)" when the statement fails.
std::string FirstColumn(sqlite3* db, const char* sql);

}  // namespace platform
