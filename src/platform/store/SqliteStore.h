#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/SavedStateStore.h"
#include "platform/store/SqliteValue.h"

struct sqlite3;

namespace platform {

class Log;

// The saved-state store in one SQLite file, or (InMemory) in a database of its own in memory.
//
// * One table, saved_state(key TEXT PRIMARY KEY, type INTEGER, value): a key holds exactly one
//   typed value; a write of another type replaces value and type; a read under another type
//   gives the reader's default. Ints are SQLite integers, strings SQLite text (any bytes,
//   embedded NULs kept), floats SQLite reals: a float widens to a double exactly, so it reads
//   back bit for bit (including -0 and infinities); NaN is kept as SQL NULL and reads back as a
//   quiet NaN. The type column's check stays in the file for other writers; the store's own
//   writes, which only bind the three types, skip it (SQLite builds a temporary table for its
//   list on every commit).
// * The rows are mirrored in memory at opening: a read never touches SQLite. A write of the value
//   a key already holds commits nothing (it is durable already); any other write is its own
//   autocommitted transaction through one prepared upsert with bound parameters (keys never
//   become SQL text), on the one connection the store keeps open. Journal: WAL. Synchronous
//   NORMAL by default: a write survives the death of the process the moment it returns; only a
//   power loss or OS crash may lose the last writes (never corrupts). Synchronous FULL also
//   syncs the WAL on each commit.
// * A scratch save whose durability serves nothing (the balance simulator's, in memory) may
//   hold its writes instead (Options::holdWrites): each goes to the mirror only, and all of
//   them are committed together in one transaction by CommitUnsaved (the game's quit), a backup
//   or the store's closing.
// * The file is the store's own while it is open: the connection takes SQLite's exclusive lock
//   at its first read and keeps it until the store closes, so no commit takes or drops a lock
//   and the WAL's index lives in the process's memory (there is no -shm file). Another
//   connection, in this process or another, can neither read nor write the file meanwhile
//   (SQLite reports it busy); the tables kept beside the saved state (the reminders') use the
//   store's own connection.
// * The file has mode 0600 (as do the -wal and -shm files SQLite keeps beside it). None of the
//   three is ever opened through a symbolic link: a link in their place is refused, naming it.
// * Opening never overwrites or deletes an existing file, and writes nothing to it before every
//   check has passed (see CheckSaveFile): one that is not a SQLite database, belongs to another
//   application (its id, or tables of its own and no id), has a saved_state table of another
//   layout or was written by a newer schema is refused with a std::runtime_error naming the path
//   and the reason, and left as it was; one of this game's that SQLite finds damaged is refused
//   with SaveDamaged. A file that cannot be read fails the opening, so the game never mistakes a
//   failure for a fresh install and overwrites progress.
// * A key stored under another type than its reader's reads as the reader's default; the first
//   such read of each key logs one line naming the key and the type it holds.
// * A write the full disk refuses first makes the store give back the room its own journal
//   holds (the WAL folded into the file and truncated) and is tried once more; a disk full at
//   opening is named as such.
// * A failed commit (I/O error, disk full, database locked past the busy timeout) does not end
//   the game: the value stays in the mirror, so the game reads what it wrote, the key is kept as
//   unsaved and one line is logged. The next write, or CommitUnsaved between frames, commits
//   every unsaved key together with it in one transaction; what was committed before stays.
//
// One instance per file and process, used from one thread (the connection is opened without
// SQLite's mutexes). After fork(), the child must open its own store.
class SqliteStore final : public SavedStateStore {
  public:
    enum class Synchronous { Normal, Full };
    struct Options {
        Synchronous synchronous = Synchronous::Normal;
        // Writes are held in the mirror, unsaved, until CommitUnsaved, a backup or the closing
        // commits them together; unset, every write is committed before its call returns.
        bool holdWrites = false;
        int busyTimeoutMs = 5000;  // Waiting for another connection that holds the file.
        // Wrong-typed reads and failed writes; none: not logged.
        Log* log = nullptr;
        // The SQLite VFS to open the file through; none: SQLite's default (tests pass theirs).
        const char* vfs = nullptr;
        // A file that exists but holds no save (zero bytes and no journal to recover, or a
        // database with nothing in it): a new save, or, when set, refused as SaveDamaged with
        // empty() (for an opener with backups to turn to).
        bool refuseEmptyFile = false;
    };

    // Opens `file`, creating it (mode 0600) when absent; its directory must exist.
    explicit SqliteStore(const std::filesystem::path& file);
    SqliteStore(const std::filesystem::path& file, Options options);
    // A new, empty save in memory, gone when the store closes: the same table, reads, writes and
    // connection as on a file, with nothing ever written to a disk. For a scratch save that no
    // later run opens (the balance simulator's, kept across its app starts, which holds its
    // writes). Its path() is ":memory:" and its journal mode "memory".
    static SqliteStore InMemory(Options options);
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // The store's file in a data directory: <dataDir>/saved-state.db.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;

    [[nodiscard]] const std::filesystem::path& path() const;
    // SQLite's journal mode in force: "wal", unless the file system cannot hold WAL's shared
    // memory, in which case SQLite keeps its rollback journal ("delete"), equally durable;
    // "memory" in memory.
    [[nodiscard]] const std::string& journalMode() const;
    [[nodiscard]] Synchronous synchronousMode() const;
    // Whether this opening made the file a new, empty save.
    [[nodiscard]] bool created() const;
    // The transactions this store has committed since it opened (one per write unless it holds
    // its writes), for measuring the game's traffic.
    [[nodiscard]] std::uint64_t commits() const;

    // Keys whose last write is held in memory only: held (holdWrites), or committing it failed.
    [[nodiscard]] std::size_t unsavedWrites() const;
    // Why the last commit failed ("the disk is full"); empty once a commit succeeds again.
    [[nodiscard]] const std::string& writeFailure() const;
    // Commits every unsaved key in one transaction; true when none is left unsaved.
    bool CommitUnsaved();
    // Where wrong-typed reads and failed writes are logged from now on; none: not logged. A store
    // that outlives a log (one kept across app starts) is pointed at each run's log in turn.
    void LogTo(Log* log);

    using Entries = std::map<std::string, SqliteValue, std::less<>>;
    // Every key with its value, as the readers see them.
    [[nodiscard]] const Entries& AllEntries() const;
    // Replaces every key with `entries` in one transaction: all of them, or (on a failure,
    // thrown as std::runtime_error naming the path and the reason) none.
    void ReplaceAll(const Entries& entries);

    // Commits the unsaved keys it can, then copies the committed state into a new database file
    // at `file` (mode 0600, replacing what was there) through SQLite's online backup, with
    // `sequence` kept inside (BackupSequence).
    // The file is whole once this returns; a failure removes it and throws std::runtime_error
    // naming the file and the reason. The caller writes under a temporary name and renames.
    void BackupTo(const std::filesystem::path& file, std::int64_t sequence);

    // The store's connection, for the tables kept in the same file beside saved_state. A user
    // never touches saved_state (whose rows lag behind the mirror while writes are held) and
    // never leaves a transaction open when it returns to the game, so that every write of the
    // store stays committed before its call returns.
    [[nodiscard]] sqlite3* connection() const;

  protected:
    void WriteInt(std::string_view key, int value) override;
    void WriteFloat(std::string_view key, float value) override;
    void WriteString(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

  private:
    struct InMemoryTag {};
    SqliteStore(InMemoryTag, Options options);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
