#include "platform/services/SqliteStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>

namespace platform {
namespace {

// "SKYL": marks the file as this game's store (PRAGMA application_id).
constexpr std::int32_t kApplicationId = 0x534B594C;
// PRAGMA user_version of the table layout below.
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps each value with the storage class it
// was bound with (a REAL column would turn integral reals such as -0.0 into integers).
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS saved_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),"  // 1 int, 2 float, 3 string
    " value"
    ") WITHOUT ROWID";

enum ValueType : int { kInt = 1, kFloat = 2, kString = 3 };

// A row's value as the readers see it; monostate for a present key no reader can use (only a
// hand-edited file holds one: an int beyond 32 bits, a float that is text).
using Value = std::variant<std::monostate, int, float, std::string>;

// The value of the current row of a `SELECT key, type, value` statement.
Value Decode(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        return static_cast<float>(sqlite3_column_double(row, 2));  // INTEGER: a hand-edited "3".
    } else if (type == kFloat && storage == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    } else if (type == kString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        const void* data = storage == SQLITE_TEXT
                               ? static_cast<const void*>(sqlite3_column_text(row, 2))
                               : sqlite3_column_blob(row, 2);
        const int size = sqlite3_column_bytes(row, 2);
        return data != nullptr
                   ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                   : std::string();
    }
    return std::monostate{};
}

// Whether storing `value` would change what the readers of an entry holding `held` see. Floats
// compare by their bits (0 and -0 differ); every NaN is stored, and read back, as the quiet NaN.
bool SameValue(const Value& held, const Value& value) {
    const float* a = std::get_if<float>(&held);
    const float* b = std::get_if<float>(&value);
    if (a != nullptr && b != nullptr) {
        return (std::isnan(*a) && std::isnan(*b)) || std::memcmp(a, b, sizeof *a) == 0;
    }
    return held == value;
}

template <typename T>
const T* Find(const std::map<std::string, Value, std::less<>>& values, std::string_view key) {
    const auto it = values.find(key);
    return it != values.end() ? std::get_if<T>(&it->second) : nullptr;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a statement and drops its bindings when a use ends, also by an exception, so no
// statement keeps a read transaction open or points at a caller's (SQLITE_STATIC) text.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return statement_; }

  private:
    sqlite3_stmt* statement_;
};

std::string OpenError(const std::filesystem::path& path, std::string_view reason) {
    return fmt::format("cannot open the saved-state store '{}': {}", path.string(), reason);
}

std::string Errno(int error) {
    return std::system_category().message(error);
}

// sqlite3_bind_text with a null pointer binds SQL NULL; an empty key is the empty text.
const char* TextData(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

int TextSize(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("saved-state text longer than 2 GiB");
    }
    return static_cast<int>(text.size());
}

void CloseDatabase(sqlite3* db) {
    if (db != nullptr) {
        sqlite3_close_v2(db);
    }
}

}  // namespace

struct SqliteStore::Impl {
    std::filesystem::path path;
    Options options;
    std::string journalMode;
    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    // Every row as the readers see it, loaded at opening: reads never touch SQLite.
    std::map<std::string, Value, std::less<>> values;
    std::uint64_t commits = 0;

    Impl(const std::filesystem::path& file, Options opts) : path(file), options(opts) {
        try {
            Open();
        } catch (...) {
            Finalize();
            throw;
        }
    }

    ~Impl() { Finalize(); }

    void Finalize() {
        upsert.reset();
        remove.reset();
        CloseDatabase(db);
        db = nullptr;
    }

    [[noreturn]] void FailOpen(std::string_view reason) const {
        throw std::runtime_error(OpenError(path, reason));
    }

    std::string Message() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

    // Runs one statement of the open sequence; returns the first column of its first row, if
    // any, as text.
    std::string Query(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
            FailOpen(Message());
        }
        Statement statement(raw);
        std::string first;
        bool haveFirst = false;
        for (;;) {
            const int rc = sqlite3_step(raw);
            if (rc == SQLITE_DONE) {
                break;
            }
            if (rc != SQLITE_ROW) {
                FailOpen(Message());
            }
            if (!haveFirst && sqlite3_column_count(raw) > 0) {
                const auto* text = sqlite3_column_text(raw, 0);
                first = text != nullptr ? reinterpret_cast<const char*>(text) : "";
                haveFirst = true;
            }
        }
        return first;
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            FailOpen(fmt::format("unexpected table layout ({})", Message()));
        }
        return Statement(raw);
    }

    void CreateIfMissing() {
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (std::filesystem::exists(status)) {
            if (std::filesystem::is_directory(status)) {
                FailOpen("it is a directory");
            }
            return;
        }
        // Created here, not by SQLite, so that it never exists with a looser mode.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                return;  // Created meanwhile by another process: open that one.
            }
            FailOpen(fmt::format("cannot create the file: {}", Errno(errno)));
        }
        ::close(fd);
    }

    void Restrict(const std::filesystem::path& file, bool mustExist) const {
        if (::chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0) {
            if (!mustExist && errno == ENOENT) {
                return;
            }
            FailOpen(fmt::format("cannot set the mode of '{}' to 0600: {}", file.string(),
                                 Errno(errno)));
        }
    }

    void Open() {
        CreateIfMissing();

        // No SQLITE_OPEN_CREATE (the file exists now) and no SQLITE_OPEN_URI (a path is a path).
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            FailOpen(Message());
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, options.busyTimeoutMs);
        if (sqlite3_db_readonly(db, "main") == 1) {
            FailOpen("the file is read-only");
        }

        // Read-only checks first: nothing is written to a file that fails them. A file that
        // is not a database fails here with SQLite's "file is not a database".
        const std::string check = Query("PRAGMA quick_check(1)");
        if (check != "ok") {
            FailOpen(fmt::format("the database is damaged ({})", check));
        }
        const long long applicationId = std::stoll(Query("PRAGMA application_id"));
        if (applicationId != 0 && applicationId != kApplicationId) {
            FailOpen(
                fmt::format("the database belongs to another application (application_id "
                            "{:#x})",
                            static_cast<std::uint32_t>(applicationId)));
        }
        const int version = std::stoi(Query("PRAGMA user_version"));
        if (version > kSchemaVersion) {
            FailOpen(
                fmt::format("written by a newer version of the game (schema {}, this "
                            "version reads {})",
                            version, kSchemaVersion));
        }

        // Effective only on a new file: the save is a few hundred bytes, and a commit writes
        // whole pages to the WAL, so small pages make every write cheaper.
        Query("PRAGMA page_size = 1024");
        journalMode = Query("PRAGMA journal_mode = WAL");
        Query(options.synchronous == Synchronous::Full ? "PRAGMA synchronous = FULL"
                                                       : "PRAGMA synchronous = NORMAL");

        if (applicationId == 0 || version < kSchemaVersion) {
            Query("BEGIN IMMEDIATE");
            try {
                Query(kCreateTable);
                Query(fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
                Query(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
                Query("COMMIT");
            } catch (...) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }

        Load();
        upsert = Prepare(
            "INSERT INTO saved_state (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
        remove = Prepare("DELETE FROM saved_state WHERE key = ?1");

        Restrict(path, true);
        Restrict(path.string() + "-wal", false);
        Restrict(path.string() + "-shm", false);
    }

    void Load() {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM saved_state", -1, &raw, nullptr) !=
            SQLITE_OK) {
            FailOpen(fmt::format("unexpected table layout ({})", Message()));
        }
        Statement all(raw);
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            const auto* key = static_cast<const char*>(sqlite3_column_blob(raw, 0));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(raw, 0));
            values.insert_or_assign(key != nullptr ? std::string(key, size) : std::string(),
                                    Decode(raw));
        }
        if (rc != SQLITE_DONE) {
            FailOpen(Message());
        }
    }

    [[noreturn]] void Fail(std::string_view what, std::string_view key) const {
        throw std::runtime_error(fmt::format("saved-state store '{}': cannot {} key '{}': {}",
                                             path.string(), what, key, Message()));
    }

    void BindKey(sqlite3_stmt* statement, std::string_view key, std::string_view what) const {
        if (sqlite3_bind_text(statement, 1, TextData(key), TextSize(key), SQLITE_STATIC) !=
            SQLITE_OK) {
            Fail(what, key);
        }
    }

    void Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) const {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Fail(what, key);
        }
    }

    // Commits `value` unless the key already holds it (then it is already durable), and mirrors
    // it once committed.
    template <typename Bind>
    void Write(std::string_view key, Value value, ValueType type, Bind bindValue) {
        auto it = values.find(key);
        if (it != values.end() && SameValue(it->second, value)) {
            return;
        }
        {
            StatementUse use(upsert.get());
            BindKey(use.get(), key, "write");
            if (sqlite3_bind_int(use.get(), 2, type) != SQLITE_OK ||
                bindValue(use.get()) != SQLITE_OK) {
                Fail("write", key);
            }
            Step(use.get(), "write", key);
        }
        ++commits;
        if (it == values.end()) {
            values.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
    }
};

SqliteStore::SqliteStore(const std::filesystem::path& file) : SqliteStore(file, Options{}) {}

SqliteStore::SqliteStore(const std::filesystem::path& file, Options options)
    : impl_(std::make_unique<Impl>(file, options)) {}

SqliteStore::~SqliteStore() = default;

std::filesystem::path SqliteStore::FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "saved-state.db";
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(impl_->values, key);
    return value != nullptr ? *value : defaultValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(impl_->values, key);
    return value != nullptr ? *value : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(impl_->values, key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void SqliteStore::WriteInt(std::string_view key, int value) {
    impl_->Write(key, value, kInt,
                 [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

void SqliteStore::WriteFloat(std::string_view key, float value) {
    const float stored = std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value;
    impl_->Write(key, stored, kFloat, [value](sqlite3_stmt* s) {
        // SQLite stores a NaN real as NULL anyway; say so explicitly.
        return std::isnan(value) ? sqlite3_bind_null(s, 3)
                                 : sqlite3_bind_double(s, 3, static_cast<double>(value));
    });
}

void SqliteStore::WriteString(std::string_view key, std::string_view value) {
    impl_->Write(key, std::string(value), kString, [value](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 3, TextData(value), TextSize(value), SQLITE_STATIC);
    });
}

void SqliteStore::Delete(std::string_view key) {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) {
        return;  // Nothing to commit.
    }
    {
        StatementUse use(impl_->remove.get());
        impl_->BindKey(use.get(), key, "delete");
        impl_->Step(use.get(), "delete", key);
    }
    ++impl_->commits;
    impl_->values.erase(it);
}

const std::filesystem::path& SqliteStore::Path() const {
    return impl_->path;
}

const std::string& SqliteStore::JournalMode() const {
    return impl_->journalMode;
}

std::uint64_t SqliteStore::Commits() const {
    return impl_->commits;
}

SqliteStore::Synchronous SqliteStore::SynchronousMode() const {
    return impl_->options.synchronous;
}

}  // namespace platform
