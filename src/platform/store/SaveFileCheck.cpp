#include "platform/store/SaveFileCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/store/SaveDamaged.h"

namespace platform {
namespace {

// Finalizes the statement on every way out of Rows, including the throw after a failed step.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

// Every row of a read-only statement, each column as text (NULL as "").
std::vector<std::vector<std::string>> Rows(sqlite3* db, const std::filesystem::path& path,
                                           const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // After a failed prepare the statement is null, so there is nothing to finalize yet.
    if (rc != SQLITE_OK) FailSaveOpen(path, rc, DescribeSqliteError(db));
    const std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    std::vector<std::vector<std::string>> rows;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column) {
            // SQLite's text pointer is good only until the next step, so it is copied into the
            // row. Integers arrive as decimal text, which kLayout and the number parsing rely on.
            const auto* text = sqlite3_column_text(raw, column);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
    }
    if (rc != SQLITE_DONE) FailSaveOpen(path, rc, DescribeSqliteError(db));
    return rows;
}

// The first column of the first row, or an empty string when the statement gives no row.
std::string First(sqlite3* db, const std::filesystem::path& path, const char* sql) {
    const auto rows = Rows(db, path, sql);
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
    throw std::runtime_error(SaveOpenError(path, reason));
}

// name, declared type, NOT NULL, primary key position: the layout the store writes.
const std::vector<std::vector<std::string>> kLayout = {
    {"key", "TEXT", "1", "1"},
    {"type", "INTEGER", "1", "0"},
    {"value", "", "0", "0"},
};

// Whether the file's first bytes (up to a header's 100) are all zeros: what a disk leaves of a
// save whose first page was lost, not anyone else's file.
bool HasZeroedHeader(const std::filesystem::path& file) {
    std::array<char, 100> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(header.data(), header.size());
    // A file shorter than 100 bytes makes the read fail, but gcount still tells how many bytes
    // came: 40 zero bytes count as a zeroed header. An empty or unreadable file gives 0 and does
    // not.
    const auto read = static_cast<std::size_t>(in.gcount());
    return read > 0 &&
           std::all_of(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(read),
                       [](char byte) { return byte == 0; });
}

}  // namespace

bool IsDiskFull(sqlite3* db, int rc) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778 (0x30A), and
    // 0x0A is SQLITE_IOERR.
    const int primary = rc & 0xff;
    return primary == SQLITE_FULL || ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
                                      sqlite3_system_errno(db) == ENOSPC);
}

std::string DescribeSqliteError(sqlite3* db) {
    return IsDiskFull(db, sqlite3_extended_errcode(db)) ? "the disk is full" : sqlite3_errmsg(db);
}

std::string SaveOpenError(const std::filesystem::path& path, std::string_view reason) {
    return fmt::format("cannot open the saved-state store '{}': {}", path.string(), reason);
}

bool CarriesSaveMark(const std::filesystem::path& file) {
    std::array<unsigned char, 100> header{};
    std::ifstream in(file, std::ios::binary);
    // A file too short for a whole header carries no mark.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
    // SQLite stores the application id big-endian at offset 68: bytes 53 4B 59 4C make 0x534B594C.
    // Each byte is widened to unsigned before the shift, as shifting an int by 24 could reach its
    // sign bit.
    const std::uint32_t id = (std::uint32_t{header[68]} << 24) | (std::uint32_t{header[69]} << 16) |
                             (std::uint32_t{header[70]} << 8) | std::uint32_t{header[71]};
    return std::memcmp(header.data(), kMagic, sizeof kMagic) == 0 &&
           id == static_cast<std::uint32_t>(kSaveApplicationId);
}

void FailSaveOpen(const std::filesystem::path& path, int rc, std::string_view reason) {
    const int primary = rc & 0xff;
    // Other codes, such as a full disk or a locked file, say nothing about the contents, so they
    // never count as damage.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        if (CarriesSaveMark(path)) {
            throw SaveDamaged(
                SaveOpenError(path, fmt::format("the database is damaged ({})", reason)));
        }
        if (HasZeroedHeader(path)) {
            throw SaveDamaged(
                SaveOpenError(path, fmt::format("its header was wiped to zeros ({})", reason)));
        }
    }
    Refuse(path, reason);
}

bool CheckSaveFile(sqlite3* db, const std::filesystem::path& path) {
    // A file that is not a database fails here with SQLite's "file is not a database".
    const std::string check = First(db, path, "PRAGMA quick_check(1)");
    // The check reports its findings as a row, not as an error code, so SQLITE_CORRUPT is passed
    // in to reach the damage branch.
    if (check != "ok") FailSaveOpen(path, SQLITE_CORRUPT, check);

    const long long applicationId = std::stoll(First(db, path, "PRAGMA application_id"));
    const int version = std::stoi(First(db, path, "PRAGMA user_version"));
    const auto tables = Rows(db, path, "SELECT name FROM sqlite_schema");
    // 0 is what SQLite reports when no id was ever set, so only a zero version and an empty schema
    // make the file new.
    if (applicationId == 0) {
        if (version == 0 && tables.empty()) return true;
        Refuse(path,
               "the database belongs to another application (it has tables of its own and "
               "no application id of this game)");
    }
    if (applicationId != kSaveApplicationId) {
        Refuse(path, fmt::format("the database belongs to another application (application_id "
                                 "{:#x})",
                                 static_cast<std::uint32_t>(applicationId)));
    }
    // Tested before the layout, so a save from a later schema is reported as newer and not as
    // having a foreign layout.
    if (version > kSaveSchemaVersion) {
        Refuse(path, fmt::format("written by a newer version of the game (schema {}, this "
                                 "version reads {})",
                                 version, kSaveSchemaVersion));
    }
    // "notnull" is quoted because NOTNULL is an SQL keyword; ordering by cid lets the rows be
    // compared with kLayout one by one.
    const auto layout = Rows(db, path,
                             "SELECT name, type, \"notnull\", pk FROM "
                             "pragma_table_info('saved_state') ORDER BY cid");
    // A missing table gives no rows. The file already carries this game's id, so that counts as
    // damage, whereas a table of another shape is refused below.
    if (layout.empty()) FailSaveOpen(path, SQLITE_CORRUPT, "it has no saved_state table");
    if (layout != kLayout || version < 1) {
        Refuse(path, "its saved_state table has another layout than this game's");
    }
    return false;
}

}  // namespace platform
