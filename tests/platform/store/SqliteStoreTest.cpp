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

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "support/FirstColumn.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;

std::string OpenErrorFor(const std::filesystem::path& file) {
    try {
        SqliteStore store(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(opened)";
}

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
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        result = FirstColumn(db, sql);
    }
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
    EXPECT_EQ(store.GetInt("earningUpgradeLevel", 1), 4);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.path(), file);
}

TEST(SqliteStoreTest, AWriteIsCommittedWhenTheCallReturns) {
    // No flush: the row is in the table and no transaction is left open.
    TempDir dir;
    const auto file = dir / "s.db";
    SqliteStore store(file);
    store.SetInt("firstTime", 1);
    EXPECT_EQ(
        FirstColumn(store.connection(), "SELECT value FROM saved_state WHERE key = 'firstTime'"),
        "1");
    EXPECT_NE(sqlite3_get_autocommit(store.connection()), 0);
    store.SetFloat("money", 2.5f);
    EXPECT_EQ(FirstColumn(store.connection(), "SELECT value FROM saved_state WHERE key = 'money'"),
              "2.5");
    EXPECT_NE(sqlite3_get_autocommit(store.connection()), 0);
}

// However long the game writes, its WAL is folded back into the file every so often and stays
// within a few megabytes.
TEST(SqliteStoreTest, TheWalStaysSmallHoweverManyWritesCome) {
    TempDir dir;
    const auto file = dir / "s.db";
    SqliteStore store(file);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 12000; ++i) {
        store.SetFloat("money", static_cast<float>(i));
        if (i % 500 == 0)
            largest = std::max(largest, std::filesystem::file_size(file.string() + "-wal"));
    }
    EXPECT_GT(largest, 0u);
    EXPECT_LT(largest, 3u << 20);
    EXPECT_EQ(store.GetFloat("money"), 11999.0f);
}

// While the store is open its file is its own: another connection, even read-only, is told the
// file is busy, and no -shm file is made; once it closes, the other reads every write.
TEST(SqliteStoreTest, TheFileIsTheStoresOwnWhileItIsOpen) {
    TempDir dir;
    const auto file = dir / "s.db";
    {
        SqliteStore store(file);
        store.SetFloat("money", 2.5f);
        for (const int flags : {SQLITE_OPEN_READONLY, SQLITE_OPEN_READWRITE}) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, flags, nullptr), SQLITE_OK);
            sqlite3_stmt* read = nullptr;
            const int prepared =
                sqlite3_prepare_v2(db, "SELECT value FROM saved_state", -1, &read, nullptr);
            const int rc = prepared == SQLITE_OK ? sqlite3_step(read) : prepared;
            EXPECT_EQ(rc & 0xff, SQLITE_BUSY) << flags;
            sqlite3_finalize(read);
            sqlite3_close_v2(db);
        }
        store.SetFloat("money", 3.5f);
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
    }
    EXPECT_EQ(RawQuery(file, "SELECT value FROM saved_state WHERE key = 'money'"), "3.5");
}

TEST(SqliteStoreTest, TheTypeCheckStaysInTheFileForOtherWriters) {
    // The store's own writes skip the check; the rows still carry the three types, and any
    // other connection is held to it.
    TempDir dir;
    const auto file = dir / "s.db";
    {
        SqliteStore store(file);
        store.SetInt("level", 3);
        store.SetFloat("money", 2.5f);
        store.SetString("currentWeight", "Dumbbell");
    }
    EXPECT_EQ(RawQuery(file,
                       "SELECT group_concat(type, ',') FROM "
                       "(SELECT type FROM saved_state ORDER BY key)"),
              "3,1,2");
    EXPECT_EQ(RawQuery(file, "INSERT INTO saved_state VALUES ('odd', 4, 1)"), "(error)");
    EXPECT_EQ(RawQuery(file, "INSERT INTO saved_state VALUES ('even', 1, 2)"), "(no row)");
}

TEST(SqliteStoreTest, UsesWalAndTheChosenSynchronousMode) {
    TempDir dir;
    {
        SqliteStore normal(dir / "normal.db");
        EXPECT_EQ(normal.journalMode(), "wal");
        EXPECT_EQ(normal.synchronousMode(), SqliteStore::Synchronous::Normal);
        EXPECT_EQ(FirstColumn(normal.connection(), "PRAGMA synchronous"), "1");
        EXPECT_EQ(FirstColumn(normal.connection(), "PRAGMA locking_mode"), "exclusive");
    }
    EXPECT_EQ(RawQuery(dir / "normal.db", "PRAGMA journal_mode"), "wal");  // Persistent.

    SqliteStore full(dir / "full.db", {.synchronous = SqliteStore::Synchronous::Full});
    EXPECT_EQ(full.synchronousMode(), SqliteStore::Synchronous::Full);
    EXPECT_EQ(FirstColumn(full.connection(), "PRAGMA synchronous"), "2");
    EXPECT_EQ(full.journalMode(), "wal");
    full.SetInt("a", 1);
    EXPECT_EQ(FirstColumn(full.connection(), "SELECT value FROM saved_state"), "1");
}

TEST(SqliteStoreTest, TheFileHasMode0600) {
    TempDir dir;
    const auto file = dir / "s.db";
    const mode_t oldMask = ::umask(0);  // Even with a permissive umask.
    {
        SqliteStore store(file);
        store.SetInt("a", 1);
        EXPECT_EQ(ModeOf(file), 0600u);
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
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    SqliteStore store(file);
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(SqliteStoreTest, AGarbageFileIsRefusedNamedAndLeftAlone) {
    TempDir dir;
    const auto file = dir / "saved-state.db";
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    }
    WriteBytes(file, garbage);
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
        sqlite3_exec(db, "PRAGMA application_id = 42; CREATE TABLE t (x); INSERT INTO t VALUES (1)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string before = ReadBytes(file);
    EXPECT_THAT(OpenErrorFor(file),
                AllOf(HasSubstr(file.string()), HasSubstr("another application")));
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(SqliteStoreTest, ANewerSchemaIsRefused) {
    TempDir dir;
    const auto file = dir / "s.db";
    { SqliteStore store(file); }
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
    WriteBytes(file, "");
    SqliteStore store(file);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
}

std::uintmax_t WalSize(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file.string() + "-wal", error);
    return error ? 0 : size;
}

// Whether a second write runs a transaction at all, for writes that change what a reopening
// reads and writes that do not (a commit adds its pages to the WAL). (SQLite itself writes no page
// for an identical row, but the transaction's locking is most of a write's cost.)
TEST(SqliteStoreTest, OnlyAChangedValueIsCommitted) {
    struct Case {
        const char* name;
        void (*first)(SqliteStore&);
        void (*second)(SqliteStore&);
        bool commits;
    };
    const Case cases[] = {
        {"same int", [](SqliteStore& s) { s.SetInt("k", 3); },
         [](SqliteStore& s) { s.SetInt("k", 3); }, false},
        {"other int", [](SqliteStore& s) { s.SetInt("k", 3); },
         [](SqliteStore& s) { s.SetInt("k", 4); }, true},
        {"same float", [](SqliteStore& s) { s.SetFloat("k", 2.5f); },
         [](SqliteStore& s) { s.SetFloat("k", 2.5f); }, false},
        {"0 then -0", [](SqliteStore& s) { s.SetFloat("k", 0.0f); },
         [](SqliteStore& s) { s.SetFloat("k", -0.0f); }, true},
        {"NaN twice", [](SqliteStore& s) { s.SetFloat("k", std::nanf("1")); },
         [](SqliteStore& s) { s.SetFloat("k", std::nanf("2")); }, false},
        {"int 1 then float 1", [](SqliteStore& s) { s.SetInt("k", 1); },
         [](SqliteStore& s) { s.SetFloat("k", 1.0f); }, true},
        {"same string", [](SqliteStore& s) { s.SetString("k", "a,b"); },
         [](SqliteStore& s) { s.SetString("k", "a,b"); }, false},
        {"longer string", [](SqliteStore& s) { s.SetString("k", "a"); },
         [](SqliteStore& s) { s.SetString("k", "a,b"); }, true},
        {"delete twice",
         [](SqliteStore& s) {
             s.SetInt("k", 1);
             s.DeleteKey("k");
         },
         [](SqliteStore& s) { s.DeleteKey("k"); }, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir / "s.db";
        {
            SqliteStore store(file);
            c.first(store);
            const auto before = WalSize(file);
            const std::uint64_t commits = store.commits();
            c.second(store);
            EXPECT_EQ(store.commits() - commits, c.commits ? 1u : 0u) << c.name;
            EXPECT_EQ(WalSize(file) != before, c.commits) << c.name;
        }
        // What the second write left is what a reopening reads.
        SqliteStore reopened(file);
        SqliteStore expected(dir / "expected.db");
        c.first(expected);
        c.second(expected);
        EXPECT_EQ(reopened.HasKey("k"), expected.HasKey("k")) << c.name;
        EXPECT_EQ(reopened.GetInt("k", -7), expected.GetInt("k", -7)) << c.name;
        EXPECT_EQ(reopened.GetString("k", "-"), expected.GetString("k", "-")) << c.name;
        const float got = reopened.GetFloat("k", -7.0f);
        const float want = expected.GetFloat("k", -7.0f);
        EXPECT_TRUE((std::isnan(got) && std::isnan(want)) ||
                    (got == want && std::signbit(got) == std::signbit(want)))
            << c.name;
    }
}

// A child process writes and tells the parent each time the call has returned, then waits. Each
// changed value is in the WAL by then (it grows while the child still runs); the child's rewrite
// of the value the key holds commits nothing; after a SIGKILL the last value is still there.
TEST(SqliteStoreTest, EachWriteIsInTheFileWhenItReturnsAndSurvivesAKill) {
    TempDir dir;
    const auto file = SqliteStore::FileIn(dir.path());
    { SqliteStore create(file); }

    int done[2];
    int go[2];
    ASSERT_EQ(::pipe(done), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        ::close(go[1]);
        try {
            SqliteStore store(file);
            char step = 0;
            for (const float money : {42.5f, 43.5f, 43.5f}) {
                if (::read(go[0], &step, 1) != 1) ::_exit(3);
                store.SetFloat("money", money);
                const std::uint64_t commits = store.commits();
                if (::write(done[1], &commits, sizeof commits) != sizeof commits) ::_exit(3);
            }
            ::pause();
        } catch (...) {
        }
        ::_exit(2);
    }
    ::close(done[1]);
    ::close(go[0]);
    // A failed check must not leave the child waiting forever.
    struct KillOnExit {
        pid_t pid;
        ~KillOnExit() {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
        }
    } guard{child};
    // The child's commits so far once its write has returned; 0 when it is stuck or gone.
    const auto step = [&]() -> std::uint64_t {
        const char next = 's';
        pollfd ready{done[0], POLLIN, 0};
        std::uint64_t commits = 0;
        const bool ok = ::write(go[1], &next, 1) == 1 && ::poll(&ready, 1, 30000) == 1 &&
                        ::read(done[0], &commits, sizeof commits) == sizeof commits;
        return ok ? commits : 0;
    };
    const auto before = WalSize(file);
    ASSERT_EQ(step(), 1u);
    const auto first = WalSize(file);
    EXPECT_GT(first, before);
    ASSERT_EQ(step(), 2u);
    const auto second = WalSize(file);
    EXPECT_GT(second, first);
    ASSERT_EQ(step(), 2u);  // The same 43.5 again: no transaction.
    EXPECT_EQ(WalSize(file), second);

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    guard.pid = 0;
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    ::close(done[0]);
    ::close(go[1]);
    EXPECT_EQ(RawQuery(file, "SELECT value FROM saved_state WHERE key = 'money'"), "43.5");
    SqliteStore store(file);
    EXPECT_EQ(store.GetFloat("money"), 43.5f);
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
        try {
            SqliteStore store(file);
            for (std::int32_t i = 0;; ++i) {
                store.SetInt("counter", i);
                store.SetFloat("f" + std::to_string(i % 500), static_cast<float>(i) + 0.5f);
                store.SetString("s" + std::to_string(i), "value " + std::to_string(i));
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
        if (::poll(&ready, 1, 30000) != 1 || ::read(fds[0], &value, sizeof value) != sizeof value) {
            break;  // Stuck or gone: fails below, without hanging the run.
        }
        reported.push_back(value);
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Reports written before the kill are still in the pipe.
    while (::read(fds[0], &value, sizeof value) == sizeof value) {
        reported.push_back(value);
    }
    ::close(fds[0]);
    ASSERT_GE(reported.size(), 300u);

    {
        SqliteStore store(file);  // Opens cleanly (recovers the WAL).
        const std::int32_t last = reported.back();
        EXPECT_GE(store.GetInt("counter", -1), last);
        for (const std::int32_t i : reported) {
            ASSERT_EQ(store.GetString("s" + std::to_string(i)), "value " + std::to_string(i)) << i;
        }
        for (std::int32_t i = std::max(0, last - 499); i <= last; ++i) {
            // f(i % 500) was last written at i or later.
            EXPECT_GE(store.GetFloat("f" + std::to_string(i % 500), -1.0f),
                      static_cast<float>(i) + 0.5f);
        }
    }
    EXPECT_EQ(RawQuery(file, "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace platform
