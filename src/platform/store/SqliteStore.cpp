#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/core/StringHash.h"
#include "platform/services/Log.h"
#include "platform/services/OwnFile.h"
#include "platform/store/BackupSequence.h"
#include "platform/store/SaveDamaged.h"
#include "platform/store/SaveFileCheck.h"
#include "platform/store/SqliteValue.h"

namespace platform {
namespace {

// The value column has no declared type, so SQLite keeps each value with the storage class it
// was bound with (a REAL column would turn integral reals such as -0.0 into integers).
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS saved_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),"  // 1 int, 2 float, 3 string
    " value"
    ") WITHOUT ROWID";

using Values = std::map<std::string, SqliteValue, std::less<>>;

// A mirror entry, found by its key's hash, and a remembered look into the unsaved keys.
struct Slot {
    Values::iterator entry;
    // The key is unsaved while this equals the store's heldRound.
    std::uint64_t heldRound = 0;
};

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

std::string Errno(int error) {
    return std::system_category().message(error);
}

// Why a commit failed, in the words the player reads after "Can't save: ".
std::string FailureReason(sqlite3* db, int rc) {
    if (IsDiskFull(db, rc)) return "the disk is full";
    switch (rc & 0xff) {
        case SQLITE_IOERR:
            return "the disk cannot be written";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds the save";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "the save cannot be written";
        default:
            return sqlite3_errstr(rc);
    }
}

const char* SynchronousPragma(SqliteStore::Synchronous synchronous) {
    return synchronous == SqliteStore::Synchronous::Full ? "PRAGMA synchronous = FULL"
                                                         : "PRAGMA synchronous = NORMAL";
}

void CloseDatabase(sqlite3* db) {
    if (db != nullptr) {
        sqlite3_close_v2(db);
    }
}

// Creates `file` with mode 0600 unless it exists, so it never exists with a looser mode.
// Returns false when it existed already.
bool CreateRestricted(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw std::system_error(errno, std::system_category());
    }
    ::close(fd);
    return true;
}

}  // namespace

struct SqliteStore::Impl {
    std::filesystem::path path;
    Options options;
    // The database is SQLite's own in memory: there is no file to create, check or restrict.
    bool inMemory;
    std::string journalMode;
    bool created = false;
    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    // Every row as the readers see it, loaded at opening: reads never touch SQLite.
    Values values;
    // Every entry of values by its key (a view into the entry): the game writes a few keys many
    // times a second, and hashing finds them sooner than walking the ordered tree.
    std::unordered_map<std::string_view, Slot, StringHash, std::equal_to<>> index;
    // Moves on whenever the unsaved keys are cleared, so no slot reads as unsaved any more.
    std::uint64_t heldRound = 1;
    std::uint64_t commits = 0;
    // Keys whose mirrored value (or absence) is not committed yet: held, or refused.
    std::set<std::string, std::less<>> unsaved;
    std::string failure;
    // Keys already logged as read under another type than the one they hold.
    mutable std::set<std::string, std::less<>> wrongTypeLogged;

    Impl(const std::filesystem::path& file, Options opts, bool memory)
        : path(file), options(opts), inMemory(memory) {
        try {
            Open();
        } catch (...) {
            Finalize();
            throw;
        }
    }

    ~Impl() {
        // A failure here is the last one: what the closing cannot commit is lost with the store.
        if (options.holdWrites) CommitUnsaved();
        Finalize();
    }

    void Finalize() {
        upsert.reset();
        remove.reset();
        CloseDatabase(db);
        db = nullptr;
    }

    [[noreturn]] void FailOpen(std::string_view reason) const {
        throw std::runtime_error(SaveOpenError(path, reason));
    }

    std::string Message() const {
        return db != nullptr ? DescribeSqliteError(db) : "out of memory";
    }

    // Runs one statement of the open sequence to its end.
    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            FailSaveOpen(path, sqlite3_extended_errcode(db), Message());
        }
    }

    // The first column of the first row of a pragma, as text.
    std::string Pragma(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) FailOpen(Message());
        Statement statement(raw);
        const int rc = sqlite3_step(raw);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) FailSaveOpen(path, rc, Message());
        const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(raw, 0) : nullptr;
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            FailOpen(fmt::format("unexpected table layout ({})", Message()));
        }
        return Statement(raw);
    }

    // Whether this opening made the file. The save and the journals SQLite keeps beside it
    // are never links: the game writes its progress only into its own data folder.
    bool CreateIfMissing() {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            try {
                OwnFile::RefuseLink(path.string() + suffix);
            } catch (const std::runtime_error& e) {
                FailOpen(e.what());
            }
        }
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (std::filesystem::exists(status)) {
            if (std::filesystem::is_directory(status)) {
                FailOpen("it is a directory");
            }
            return false;
        }
        try {
            return CreateRestricted(path);  // Created meanwhile by another process: open that one.
        } catch (const std::system_error& e) {
            FailOpen(fmt::format("cannot create the file: {}", Errno(e.code().value())));
        }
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
        const bool madeFile = inMemory || CreateIfMissing();

        // A file exists by now: SQLite creates only a database in memory. No SQLITE_OPEN_URI (a
        // path is a path).
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                          (inMemory ? SQLITE_OPEN_MEMORY | SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.c_str(), &db, flags, options.vfs) != SQLITE_OK) {
            FailOpen(Message());
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, options.busyTimeoutMs);
        // Before the first read, so the lock is taken by it and the WAL never gets a -shm file.
        Exec("PRAGMA locking_mode = EXCLUSIVE");
        if (sqlite3_db_readonly(db, "main") == 1) {
            FailOpen("the file is read-only");
        }

        // Every check reads only: nothing is written to a file that fails one.
        created = CheckSaveFile(db, path);
        if (created && !madeFile && options.refuseEmptyFile) {
            throw SaveDamaged(SaveOpenError(path, "the file holds no save (it is empty)"), true);
        }

        // Effective only on a new file: the save is a few hundred bytes, and a commit writes
        // whole pages to the WAL, so small pages make every write cheaper.
        Exec("PRAGMA page_size = 1024");
        // Before the switch to WAL, which a new file makes in the rollback journal's mode: at
        // SQLite's default (full) that switch alone syncs the file several times.
        Exec(SynchronousPragma(options.synchronous));
        journalMode = Pragma("PRAGMA journal_mode = WAL");
        // The WAL is folded into the file every 2000 pages (about 2 MB), not SQLite's 1000: each
        // fold syncs both files, milliseconds each on a slow disk (at the default, half the wall
        // time of an hour of tapping), while a longer WAL only makes each commit search a little
        // longer for its page's last frame. Every write still commits before it returns.
        Exec("PRAGMA wal_autocheckpoint = 2000");
        if (created) {
            Exec("BEGIN IMMEDIATE");
            try {
                Exec(kCreateTable);
                Exec(fmt::format("PRAGMA application_id = {}", kSaveApplicationId).c_str());
                Exec(fmt::format("PRAGMA user_version = {}", kSaveSchemaVersion).c_str());
                Exec("COMMIT");
            } catch (...) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }

        Load();
        // The table's type check builds a temporary table for its IN list on every write, a
        // page cache allocated and freed per commit; the store only ever binds the three types,
        // so its own statements skip the check. The check stays in the file for other writers.
        Exec("PRAGMA ignore_check_constraints = ON");
        upsert = Prepare(
            "INSERT INTO saved_state (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
        remove = Prepare("DELETE FROM saved_state WHERE key = ?1");

        if (inMemory) return;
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
                                    DecodeSqliteValue(raw));
        }
        if (rc != SQLITE_DONE) {
            FailSaveOpen(path, rc, Message());
        }
        Reindex();
    }

    void Reindex() {
        index.clear();
        for (auto it = values.begin(); it != values.end(); ++it) index.emplace(it->first, Slot{it});
    }

    Slot* Lookup(std::string_view key) {
        const auto it = index.find(key);
        return it != index.end() ? &it->second : nullptr;
    }
    const Slot* Lookup(std::string_view key) const {
        const auto it = index.find(key);
        return it != index.end() ? &it->second : nullptr;
    }

    // A read of `key` as T: its value, or null when absent or held under another type (logged
    // once per key).
    template <typename T>
    const T* Read(std::string_view key, std::string_view readAs) const {
        const Slot* slot = Lookup(key);
        if (slot == nullptr) return nullptr;
        const SqliteValue& held = slot->entry->second;
        if (const T* value = std::get_if<T>(&held)) return value;
        if (options.log != nullptr && wrongTypeLogged.insert(std::string(key)).second) {
            options.log->Error(fmt::format(
                "saved-state store '{}': key '{}' holds {}, read as {}; the default is used",
                path.string(), key, DescribeSqliteValue(held), readAs));
        }
        return nullptr;
    }

    // One key's row made to match the mirror: its value, or no row when the mirror has none.
    int Apply(std::string_view key) {
        const auto it = values.find(key);
        sqlite3_stmt* statement = it != values.end() ? upsert.get() : remove.get();
        StatementUse use(statement);
        int rc = BindSqliteText(statement, 1, key);
        if (rc == SQLITE_OK && it != values.end()) rc = BindSqliteValue(statement, 2, it->second);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // On a disk full of the store's own journal: folds the journal into the file and cuts it
    // back to nothing, so the write can be tried again in the room it gave back. True when the
    // journal was cut back.
    bool GiveBackRoom() {
        if (journalMode != "wal") return false;
        return sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                         nullptr) == SQLITE_OK;
    }

    // Runs a write; one the full disk refuses runs again once the journal gave its room back.
    template <typename Write>
    int WithRoom(Write write) {
        const int rc = write();
        if (rc == SQLITE_OK || !IsDiskFull(db, rc) || !GiveBackRoom()) return rc;
        return write();
    }

    // Commits every unsaved key in one transaction.
    int ApplyUnsaved() {
        return WithRoom([this] {
            int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (auto it = unsaved.begin(); rc == SQLITE_OK && it != unsaved.end(); ++it) {
                rc = Apply(*it);
            }
            if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            return rc;
        });
    }

    // Commits `key` as the mirror holds it, with every key still unsaved; a failure keeps them
    // all in memory, to be committed later. A store that holds its writes only marks the key.
    void Commit(std::string_view key) {
        if (options.holdWrites) {
            if (unsaved.find(key) == unsaved.end()) unsaved.emplace(key);
            return;
        }
        int rc = SQLITE_OK;
        if (unsaved.empty()) {
            // The usual case: one autocommitted statement.
            rc = WithRoom([&] { return Apply(key); });
            if (rc == SQLITE_OK) {
                ++commits;
                return;
            }
        }
        unsaved.emplace(key);
        if (rc == SQLITE_OK) rc = ApplyUnsaved();
        if (rc == SQLITE_OK) {
            Saved();
        } else {
            Failed(rc, fmt::format("key '{}'", key));
        }
    }

    bool CommitUnsaved() {
        if (unsaved.empty()) return true;
        const int rc = ApplyUnsaved();
        if (rc != SQLITE_OK) {
            Failed(rc, fmt::format("{} kept writes", unsaved.size()));
            return false;
        }
        Saved();
        return true;
    }

    void Saved() {
        ++commits;
        // Held writes committed as planned are no news; those a failure kept are.
        if (!failure.empty() && options.log != nullptr) {
            options.log->Info(
                fmt::format("saved-state store '{}': saving again; {} kept writes "
                            "committed",
                            path.string(), unsaved.size()));
        }
        ClearUnsaved();
        failure.clear();
    }

    void ClearUnsaved() {
        unsaved.clear();
        ++heldRound;
    }

    // `what` names what was not saved: "key 'money'", "3 kept writes".
    void Failed(int rc, std::string_view what) {
        const bool first = failure.empty();
        failure = FailureReason(db, rc);
        if (first && options.log != nullptr) {
            options.log->Error(
                fmt::format("saved-state store '{}': cannot save {}: {} ({}); kept in memory until "
                            "the disk takes it",
                            path.string(), what, failure, Message()));
        }
    }

    void Write(std::string_view key, SqliteValue value) {
        Slot* slot = Lookup(key);
        if (slot != nullptr && SameSqliteValue(slot->entry->second, value)) {
            return;  // Durable already, or kept with the unsaved keys.
        }
        if (slot == nullptr) {
            const auto entry = values.emplace(std::string(key), std::move(value)).first;
            slot = &index.emplace(entry->first, Slot{entry}).first->second;
        } else {
            slot->entry->second = std::move(value);
        }
        if (!options.holdWrites) {
            Commit(key);
        } else if (slot->heldRound != heldRound) {
            Commit(key);
            slot->heldRound = heldRound;
        }
    }

    void Erase(std::string_view key) {
        const auto it = index.find(key);
        if (it == index.end()) return;
        const Values::iterator entry = it->second.entry;
        index.erase(it);
        values.erase(entry);
        Commit(key);
    }

    void ReplaceAll(const Values& entries) {
        if (!CommitUnsaved()) {
            throw std::runtime_error(fmt::format(
                "saved-state store '{}': cannot replace the state: {}", path.string(), failure));
        }
        Values previous = std::exchange(values, entries);
        Reindex();
        for (const auto& [key, value] : previous) unsaved.insert(key);
        for (const auto& [key, value] : values) unsaved.insert(key);
        const int rc = ApplyUnsaved();
        if (rc != SQLITE_OK) {
            values = std::move(previous);
            Reindex();
            ClearUnsaved();
            throw std::runtime_error(
                fmt::format("saved-state store '{}': cannot replace the state: {}", path.string(),
                            FailureReason(db, rc)));
        }
        ++commits;
        ClearUnsaved();
    }

    void BackupTo(const std::filesystem::path& file, std::int64_t sequence) {
        // The copy is taken from the database: the unsaved keys go into it first, if it takes them.
        CommitUnsaved();
        const auto fail = [&](std::string_view reason) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            throw std::runtime_error(
                fmt::format("cannot back up the saved state to '{}': {}", file.string(), reason));
        };
        try {
            // Left by a backup cut short: its journal must not be rolled into the new copy.
            std::error_code ignored;
            for (const char* journal : {"-journal", "-wal", "-shm", ""}) {
                std::filesystem::remove(file.string() + journal, ignored);
            }
            CreateRestricted(file);
        } catch (const std::system_error& e) {
            fail(Errno(e.code().value()));
        }
        sqlite3* target = nullptr;
        if (sqlite3_open_v2(file.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            const std::string reason =
                target != nullptr ? DescribeSqliteError(target) : "out of memory";
            CloseDatabase(target);
            fail(reason);
        }
        // No syncs: the copy is one of several, and a torn one fails the integrity check that
        // every restore runs first; the frame it sits between is not held up by the disk.
        sqlite3_exec(target, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db, "main");
        int rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
        if (backup != nullptr) {
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = finished;
        }
        if (rc == SQLITE_OK) rc = BackupSequence::Write(target, sequence);
        // The copy keeps the save's WAL mode; folded into its one file, it stands alone.
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(target, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        }
        const std::string reason = rc == SQLITE_OK ? "" : DescribeSqliteError(target);
        CloseDatabase(target);
        if (rc != SQLITE_OK) fail(reason);
    }
};

SqliteStore::SqliteStore(const std::filesystem::path& file) : SqliteStore(file, Options{}) {}

SqliteStore::SqliteStore(const std::filesystem::path& file, Options options)
    : impl_(std::make_unique<Impl>(file, options, false)) {}

SqliteStore::SqliteStore(InMemoryTag, Options options)
    : impl_(std::make_unique<Impl>(":memory:", options, true)) {}

SqliteStore SqliteStore::InMemory(Options options) {
    return SqliteStore(InMemoryTag{}, options);
}

SqliteStore::~SqliteStore() = default;

std::filesystem::path SqliteStore::FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "saved-state.db";
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = impl_->Read<int>(key, "an int");
    return value != nullptr ? *value : defaultValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = impl_->Read<float>(key, "a float");
    return value != nullptr ? *value : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = impl_->Read<std::string>(key, "a string");
    return value != nullptr ? *value : std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return impl_->Lookup(key) != nullptr;
}

void SqliteStore::WriteInt(std::string_view key, int value) {
    impl_->Write(key, value);
}

void SqliteStore::WriteFloat(std::string_view key, float value) {
    impl_->Write(key, std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value);
}

void SqliteStore::WriteString(std::string_view key, std::string_view value) {
    impl_->Write(key, std::string(value));
}

void SqliteStore::Delete(std::string_view key) {
    impl_->Erase(key);  // Nothing to commit for an absent key.
}

const std::filesystem::path& SqliteStore::path() const {
    return impl_->path;
}

const std::string& SqliteStore::journalMode() const {
    return impl_->journalMode;
}

bool SqliteStore::created() const {
    return impl_->created;
}

std::uint64_t SqliteStore::commits() const {
    return impl_->commits;
}

SqliteStore::Synchronous SqliteStore::synchronousMode() const {
    return impl_->options.synchronous;
}

std::size_t SqliteStore::unsavedWrites() const {
    return impl_->unsaved.size();
}

const std::string& SqliteStore::writeFailure() const {
    return impl_->failure;
}

bool SqliteStore::CommitUnsaved() {
    return impl_->CommitUnsaved();
}

void SqliteStore::LogTo(Log* log) {
    impl_->options.log = log;
}

const SqliteStore::Entries& SqliteStore::AllEntries() const {
    return impl_->values;
}

void SqliteStore::ReplaceAll(const Entries& entries) {
    impl_->ReplaceAll(entries);
}

void SqliteStore::BackupTo(const std::filesystem::path& file, std::int64_t sequence) {
    impl_->BackupTo(file, sequence);
}

sqlite3* SqliteStore::connection() const {
    return impl_->db;
}

}  // namespace platform
