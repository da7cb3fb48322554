// The SQLite store's own guarantees: persistence, durability across process death, file mode,
// refusing (and keeping) files that are not its database.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/SqliteStore.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Opens a store and closes it at once, returning the error text. "(opened)" stands for success, so
// a test that expects a refusal fails with a readable value.
std::string OpenErrorFor(const std::filesystem::path& file) {
    try {
        SqliteStore store(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(opened)";
}

// The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A file that
// cannot be examined gives 0, which matches none of the modes the tests expect.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

// Opens the file with plain SQLite and runs `sql`, returning the first column of the first row.
std::string RawQuery(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string result = "(error)";
    // Without the CREATE flag a missing file yields "(error)" and is not created by the check
    // itself.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(statement, 0);
                // The text belongs to the statement, so it is copied into the result before the
                // statement is finalized.
                result = text != nullptr ? reinterpret_cast<const char*>(text) : "(null)";
            } else if (rc == SQLITE_DONE) {
                result = "(no row)";
            }
        }
        sqlite3_finalize(statement);
    }
    // Runs after a failed open too, since SQLite usually hands back a handle even then. Closing or
    // finalizing null does nothing.
    sqlite3_close_v2(db);
    return result;
}

TEST(SqliteStoreTest, ValuesSurviveAReopen) {
    TempDir dir;
    const auto file = SqliteStore::FileIn(dir.path());
    {
        SqliteStore store(file);
        store.SetString("currentWeight", "Dumbbell");
        store.SetFloat("money", 1234.5f);
        store.SetInt("earningUpgradeLevel", 4);
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
    }
    SqliteStore store(file);
    EXPECT_EQ(store.GetString("currentWeight"), "Dumbbell");
    EXPECT_EQ(store.GetFloat("money"), 1234.5f);
    // The fallback 1 differs from the stored 4, so a lost value cannot pass for a kept one.
    EXPECT_EQ(store.GetInt("earningUpgradeLevel", 1), 4);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.Path(), file);
}

TEST(SqliteStoreTest, WritesAreVisibleToAnotherConnectionAtOnce) {
    // No flush: a write is committed when the call returns.
    TempDir dir;
    const auto file = dir / "s.db";
    SqliteStore store(file);
    store.SetInt("firstTime", 1);
    // The store is still open here, so the value is read through a second connection and cannot
    // come from anything the first one holds in memory.
    EXPECT_EQ(RawQuery(file, "SELECT value FROM saved_state WHERE key = 'firstTime'"), "1");
    store.SetFloat("money", 2.5f);
    EXPECT_EQ(RawQuery(file, "SELECT value FROM saved_state WHERE key = 'money'"), "2.5");
}

TEST(SqliteStoreTest, UsesWalAndTheChosenSynchronousMode) {
    TempDir dir;
    SqliteStore normal(dir / "normal.db");
    EXPECT_EQ(normal.JournalMode(), "wal");
    EXPECT_EQ(normal.SynchronousMode(), SqliteStore::Synchronous::Normal);
    // WAL mode is recorded in the database file, so a plain connection sees it. The synchronous
    // setting belongs to a connection, which is why it is asked of the store itself.
    EXPECT_EQ(RawQuery(dir / "normal.db", "PRAGMA journal_mode"), "wal");  // Persistent.

    SqliteStore full(dir / "full.db", {.synchronous = SqliteStore::Synchronous::Full});
    EXPECT_EQ(full.SynchronousMode(), SqliteStore::Synchronous::Full);
    full.SetInt("a", 1);
    EXPECT_EQ(full.GetInt("a"), 1);
}

TEST(SqliteStoreTest, TheFileHasMode0600) {
    TempDir dir;
    const auto file = dir / "s.db";
    // The mask belongs to the whole process and is put back below. At 0 it removes no bits, so the
    // 0600 has to come from the store.
    const mode_t oldMask = ::umask(0);  // Even with a permissive umask.
    {
        SqliteStore store(file);
        store.SetInt("a", 1);
        EXPECT_EQ(ModeOf(file), 0600u);
        // The side files hold saved data too, so they need the same mode. Whether they exist at
        // this moment is up to SQLite, hence the condition.
        if (std::filesystem::exists(file.string() + "-wal")) {
            EXPECT_EQ(ModeOf(file.string() + "-wal"), 0600u);
        }
        if (std::filesystem::exists(file.string() + "-shm")) {
            EXPECT_EQ(ModeOf(file.string() + "-shm"), 0600u);
        }
    }
    ::umask(oldMask);
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(SqliteStoreTest, AnExistingLooseFileIsRestrictedTo0600) {
    TempDir dir;
    const auto file = dir / "s.db";
    { SqliteStore store(file); }
    // The file is already a valid store, so its mode is the only thing the reopening has to
    // change.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    SqliteStore store(file);
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(SqliteStoreTest, AGarbageFileIsRefusedNamedAndLeftAlone) {
    TempDir dir;
    const auto file = dir / "saved-state.db";
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        // 7919 leaves 239 when divided by 256, an odd number, so the bytes run through all 256
        // values and then repeat. The first is 13 and not the "S" that begins an SQLite file.
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    }
    WriteBytes(file, garbage);
    // A loose mode makes a premature chmod visible: the store must recognise the file as its own
    // before it restricts it.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    const std::string message = OpenErrorFor(file);
    EXPECT_THAT(message, AllOf(HasSubstr(file.string()), HasSubstr("not a database")));
    EXPECT_EQ(ReadBytes(file), garbage);                            // Not a byte changed,
    EXPECT_EQ(ModeOf(file), 0644u);                                 // not even the mode,
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));  // and nothing added.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));

    // Refused again, the same way, the next time.
    EXPECT_EQ(OpenErrorFor(file), message);
    EXPECT_EQ(ReadBytes(file), garbage);
}

TEST(SqliteStoreTest, ATextFileIsRefused) {
    TempDir dir;
    const auto file = dir / "saved-state.db";
    // At 33 bytes this is shorter than SQLite's 100-byte header, unlike the 4096 bytes of the
    // garbage case.
    const std::string text = "money=100\ncurrentWeight=Dumbbell\n";
    WriteBytes(file, text);
    EXPECT_THAT(OpenErrorFor(file), HasSubstr(file.string()));
    EXPECT_EQ(ReadBytes(file), text);
}

TEST(SqliteStoreTest, AnotherApplicationsDatabaseIsRefused) {
    TempDir dir;
    const auto file = dir / "other.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // This is a sound SQLite database, so only the application id can tell that it belongs to
        // someone else.
        sqlite3_exec(db, "PRAGMA application_id = 42; CREATE TABLE t (x); INSERT INTO t VALUES (1)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // Read after the close, when the other connection has nothing left to write, so a difference
    // can only come from the attempt to open it.
    const std::string before = ReadBytes(file);
    EXPECT_THAT(OpenErrorFor(file),
                AllOf(HasSubstr(file.string()), HasSubstr("another application")));
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(SqliteStoreTest, ANewerSchemaIsRefused) {
    TempDir dir;
    const auto file = dir / "s.db";
    { SqliteStore store(file); }
    // The file keeps the store's own application id, so the refusal rests on the schema version
    // alone.
    RawQuery(file, "PRAGMA user_version = 99");
    EXPECT_THAT(OpenErrorFor(file), AllOf(HasSubstr(file.string()), HasSubstr("newer version")));
}

TEST(SqliteStoreTest, AMissingDirectoryIsAClearError) {
    TempDir dir;
    const auto file = dir / "no" / "such" / "dir" / "s.db";
    EXPECT_THAT(OpenErrorFor(file), AllOf(HasSubstr(file.string()), HasSubstr("No such file")));
}

TEST(SqliteStoreTest, ADirectoryIsNotAStore) {
    TempDir dir;
    EXPECT_THAT(OpenErrorFor(dir.path()),
                AllOf(HasSubstr(dir.path().string()), HasSubstr("directory")));
}

TEST(SqliteStoreTest, AnEmptyFileBecomesAStore) {
    TempDir dir;
    const auto file = dir / "s.db";
    // SQLite takes a file of zero length for a new database, and there is no content to protect,
    // so this one is not refused as the garbage is.
    WriteBytes(file, "");
    SqliteStore store(file);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(SqliteStoreTest, TwoProcessesLikeConnectionsSeeEachOthersWrites) {
    TempDir dir;
    const auto file = dir / "s.db";
    SqliteStore a(file);
    SqliteStore b(file);
    a.SetInt("x", 1);
    EXPECT_EQ(b.GetInt("x"), 1);
    b.SetString("x", "two");
    EXPECT_EQ(a.GetString("x"), "two");
    // The key now holds text, so reading it as an integer gives the caller's fallback. Setting a
    // key replaces its type along with its value.
    EXPECT_EQ(a.GetInt("x", -1), -1);
}

// A child process writes in a loop and reports each write through a pipe once the call has
// returned; it is killed with SIGKILL mid-loop. Every reported value must be in the file, and
// the file must open cleanly and pass SQLite's integrity check.
TEST(SqliteStoreTest, EveryReportedWriteSurvivesSigkill) {
    TempDir dir;
    const auto file = SqliteStore::FileIn(dir.path());
    { SqliteStore create(file); }

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // No exception may leave this block, or the child would go on running the test program as
        // a second copy. _exit also skips the parent's exit handlers and buffered output.
        try {
            SqliteStore store(file);
            for (std::int32_t i = 0;; ++i) {
                store.SetInt("counter", i);
                // These 500 keys are overwritten again and again, while every round adds a new "s"
                // key, so both updates and inserts are under way when the kill comes.
                store.SetFloat("f" + std::to_string(i % 500), static_cast<float>(i) + 0.5f);
                store.SetString("s" + std::to_string(i), "value " + std::to_string(i));
                // Sent only after all three writes have returned. Four bytes go through a pipe in
                // one piece, so the parent never sees half a number.
                if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                    ::_exit(3);
                }
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(fds[1]);

    // Let it get well into the loop, then kill it without warning.
    std::vector<std::int32_t> reported;
    std::int32_t value = 0;
    while (reported.size() < 300) {
        pollfd ready{fds[0], POLLIN, 0};
        // The parent has closed its own writing end, so a dead child shows up as a read of 0
        // bytes. A silent one is given up after 30 seconds.
        if (::poll(&ready, 1, 30000) != 1 || ::read(fds[0], &value, sizeof value) != sizeof value) {
            break;  // Stuck or gone: fails below, without hanging the run.
        }
        reported.push_back(value);
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    // Once the child has been reaped its end of the pipe is closed, so the draining loop below
    // comes to an end.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Reports written before the kill are still in the pipe.
    while (::read(fds[0], &value, sizeof value) == sizeof value) {
        reported.push_back(value);
    }
    ::close(fds[0]);
    ASSERT_GE(reported.size(), 300u);

    SqliteStore store(file);  // Opens cleanly (recovers the WAL).
    const std::int32_t last = reported.back();
    // The counter may be ahead: the child can have stored the next number and been killed before
    // reporting it.
    EXPECT_GE(store.GetInt("counter", -1), last);
    for (const std::int32_t i : reported) {
        ASSERT_EQ(store.GetString("s" + std::to_string(i)), "value " + std::to_string(i)) << i;
    }
    // The last 500 rounds touch each "f" key once. With last = 1200 they are 701 to 1200, and f0
    // was written in round 1000, so it must be at least 1000.5.
    for (std::int32_t i = std::max(0, last - 499); i <= last; ++i) {
        // f(i % 500) was last written at i or later.
        EXPECT_GE(store.GetFloat("f" + std::to_string(i % 500), -1.0f),
                  static_cast<float>(i) + 0.5f);
    }
    EXPECT_EQ(RawQuery(file, "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace platform
