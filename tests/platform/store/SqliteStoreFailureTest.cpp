// The store on a disk that fills up or fails: the game's writes stay readable in memory, are
// committed once the disk takes them again, and nothing committed before is lost or damaged.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/store/SqliteStore.h"
#include "support/CapturingLog.h"
#include "support/FailingDisk.h"
#include "support/FirstColumn.h"
#include "support/ServicesTestSupport.h"
#include "support/SmallDisk.h"

namespace platform {
namespace {

using services_test::TempDir;

// SQLite's integrity check of the store's file, on its own connection.
std::string IntegrityOf(const SqliteStore& store) {
    return FirstColumn(store.connection(), "PRAGMA integrity_check");
}

struct FailureCase {
    const char* name;
    int code;
    int nth;  // the write that fails first: 2 cuts a commit part-way (its frame written, not its
              // end)
    const char* reason;
};

const FailureCase kFailures[] = {
    {"full at once", SQLITE_FULL, 1, "the disk is full"},
    {"full part-way", SQLITE_FULL, 2, "the disk is full"},
    {"I/O error at once", SQLITE_IOERR_WRITE, 1, "the disk cannot be written"},
    {"I/O error part-way", SQLITE_IOERR_WRITE, 2, "the disk cannot be written"},
};

TEST(SqliteStoreFailureTest, WritesOnAFailingDiskStayInMemoryAndAreCommittedOnceItHeals) {
    for (const FailureCase& c : kFailures) {
        FailingDisk disk;
        CapturingLog log;
        TempDir dir;
        const auto file = dir / "saved-state.db";
        std::optional<SqliteStore> open(std::in_place, file,
                                        SqliteStore::Options{.log = &log, .vfs = disk.name()});
        SqliteStore& store = *open;
        store.SetFloat("money", 10.0f);
        store.SetString("currentWeight", "Dumbbell");
        store.SetInt("gone", 1);

        disk.FailFrom(c.nth, c.code);
        for (int tap = 1; tap <= 20; ++tap) store.SetFloat("currentStrength", tap * 1.5f);
        store.SetFloat("money", 99.0f);
        store.DeleteKey("gone");
        ASSERT_GT(disk.failures(), 0) << c.name;
        // The game reads what it wrote; the failure is told once.
        EXPECT_EQ(store.GetFloat("currentStrength"), 30.0f) << c.name;
        EXPECT_EQ(store.GetFloat("money"), 99.0f) << c.name;
        EXPECT_FALSE(store.HasKey("gone")) << c.name;
        EXPECT_EQ(store.unsavedWrites(), 3u) << c.name;
        EXPECT_EQ(store.writeFailure(), c.reason) << c.name;
        EXPECT_EQ(log.Texts(CapturingLog::Level::Error).size(), 1u) << c.name;
        EXPECT_TRUE(log.Contains("cannot save key 'currentStrength'")) << c.name;
        EXPECT_FALSE(store.CommitUnsaved()) << c.name;

        // Meanwhile the file holds what was committed before, undamaged, and no transaction is
        // left open.
        sqlite3* db = store.connection();
        EXPECT_NE(sqlite3_get_autocommit(db), 0) << c.name;
        const auto committed = [&](const char* key) {
            const std::string sql =
                "SELECT value FROM saved_state WHERE key = '" + std::string(key) + "'";
            return FirstColumn(db, sql.c_str());
        };
        EXPECT_EQ(committed("money"), "10.0") << c.name;
        EXPECT_EQ(committed("currentWeight"), "Dumbbell") << c.name;
        EXPECT_EQ(committed("gone"), "1") << c.name;
        EXPECT_EQ(committed("currentStrength"), "(no row)") << c.name;
        EXPECT_EQ(IntegrityOf(store), "ok") << c.name;

        disk.Heal();
        EXPECT_TRUE(store.CommitUnsaved()) << c.name;
        EXPECT_EQ(store.unsavedWrites(), 0u) << c.name;
        EXPECT_EQ(store.writeFailure(), "") << c.name;
        open.reset();
        SqliteStore reopened(file);
        EXPECT_EQ(reopened.GetFloat("currentStrength"), 30.0f) << c.name;
        EXPECT_EQ(reopened.GetFloat("money"), 99.0f) << c.name;
        EXPECT_EQ(reopened.GetString("currentWeight"), "Dumbbell") << c.name;
        EXPECT_FALSE(reopened.HasKey("gone")) << c.name;
        EXPECT_EQ(IntegrityOf(reopened), "ok") << c.name;
    }
}

TEST(SqliteStoreFailureTest, TheNextWriteAfterTheDiskHealsCommitsTheKeptOnesWithIt) {
    FailingDisk disk;
    TempDir dir;
    const auto file = dir / "saved-state.db";
    {
        SqliteStore store(file, {.vfs = disk.name()});
        disk.FailFrom(1, SQLITE_FULL);
        store.SetFloat("money", 5.0f);
        store.SetInt("earningUpgradeLevel", 2);
        disk.Heal();
        store.SetFloat("currentStrength", 1.0f);
        EXPECT_EQ(store.unsavedWrites(), 0u);
    }
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetFloat("money"), 5.0f);
    EXPECT_EQ(reopened.GetInt("earningUpgradeLevel"), 2);
    EXPECT_EQ(reopened.GetFloat("currentStrength"), 1.0f);
}

TEST(SqliteStoreFailureTest, AGameEndedWhileTheDiskIsFullReopensWithWhatWasCommitted) {
    for (const FailureCase& c : kFailures) {
        FailingDisk disk;
        TempDir dir;
        const auto file = dir / "saved-state.db";
        {
            SqliteStore store(file, {.vfs = disk.name()});
            store.SetFloat("money", 7.0f);
            disk.FailFrom(c.nth, c.code);
            store.SetFloat("money", 8.0f);
            store.SetString("currentWeight", "Kettlebell");
        }  // Closed with its writes unsaved; the disk never healed.
        SqliteStore reopened(file);
        EXPECT_EQ(reopened.GetFloat("money"), 7.0f) << c.name;
        EXPECT_FALSE(reopened.HasKey("currentWeight")) << c.name;
        EXPECT_EQ(IntegrityOf(reopened), "ok") << c.name;
    }
}

// On a nearly full disk the store's own journal must not keep the last free room: a write the
// disk refuses makes the store fold the journal into the file and cut it back, then try again,
// so a game that keeps rewriting its few keys keeps saving them.
TEST(SqliteStoreFailureTest, ANearlyFullDiskGetsTheJournalsRoomBackAndKeepsSaving) {
    SmallDisk disk(1 << 20);
    TempDir dir;
    const auto file = dir / "saved-state.db";
    {
        SqliteStore store(file, {.vfs = disk.name()});
        store.SetFloat("money", 0.0f);
        store.SetFloat("currentStrength", 0.0f);
    }
    disk.Resize(disk.used() + 16 * 1024);
    CapturingLog log;
    {
        SqliteStore store(file, {.log = &log, .vfs = disk.name()});
        for (int tap = 1; tap <= 200; ++tap) {
            store.SetFloat("currentStrength", static_cast<float>(tap));
            if (tap % 10 == 0) store.SetFloat("money", tap * 10.0f);
        }
        EXPECT_GT(disk.refusals(), 0);
        EXPECT_EQ(store.unsavedWrites(), 0u);
        EXPECT_EQ(store.writeFailure(), "");
        EXPECT_TRUE(log.Texts(CapturingLog::Level::Error).empty());
    }
    SqliteStore reopened(file, {.vfs = disk.name()});
    EXPECT_EQ(reopened.GetFloat("currentStrength"), 200.0f);
    EXPECT_EQ(reopened.GetFloat("money"), 2000.0f);
    EXPECT_EQ(IntegrityOf(reopened), "ok");
}

// A disk already full when the game starts is named as such, whether SQLite calls it full or
// an I/O error with the system's "no space"; another I/O error stays one.
TEST(SqliteStoreFailureTest, ADiskFullAtOpeningSaysTheDiskIsFull) {
    struct Case {
        const char* name;
        int code;
        int error;
        const char* says;
    };
    for (const Case& c :
         {Case{"full", SQLITE_FULL, 0, "the disk is full"},
          Case{"I/O error, no space", SQLITE_IOERR_WRITE, ENOSPC, "the disk is full"},
          Case{"I/O error", SQLITE_IOERR_WRITE, EIO, "disk I/O error"}}) {
        FailingDisk disk;
        TempDir dir;
        disk.FailFrom(1, c.code, c.error);
        try {
            SqliteStore store(dir / "saved-state.db", {.vfs = disk.name()});
            ADD_FAILURE() << c.name << ": opened on a failing disk";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.says)) << c.name;
        }
    }
}

// A key stored under another type reads as the default, as always, and says so once.
TEST(SqliteStoreFailureTest, AWrongTypedKeyIsLoggedOncePerKeyWithTheTypeItHolds) {
    TempDir dir;
    const auto file = dir / "saved-state.db";
    {
        SqliteStore store(file);
        store.SetString("currentStrength", "lots");
        store.SetInt("money", 3);
    }
    CapturingLog log;
    SqliteStore store(file, {.log = &log});
    EXPECT_EQ(store.GetFloat("currentStrength"), 0.0f);
    EXPECT_EQ(store.GetFloat("currentStrength", 2.0f), 2.0f);
    EXPECT_EQ(store.GetFloat("money"), 0.0f);
    EXPECT_EQ(store.GetInt("money"), 3);  // Its own type: no word.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(CapturingLog::Level::Error,
                             "key 'currentStrength' holds a string, read as a float"));
    EXPECT_TRUE(
        log.Contains(CapturingLog::Level::Error, "key 'money' holds an int, read as a float"));
}

}  // namespace
}  // namespace platform
