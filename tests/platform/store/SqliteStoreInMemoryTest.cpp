// The store on a database in memory: the same saved state, reads, writes and connection as on a
// file, with nothing on a disk.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/store/SqliteStore.h"
#include "support/CapturingLog.h"
#include "support/FirstColumn.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::TempDir;

// Each write is committed to the database when it returns, typed as on a file, and reads back as
// it was written; the values a file's store would read back after a reopen.
TEST(SqliteStoreInMemoryTest, KeepsEveryWriteTypedAndCommittedAsAFileDoes) {
    SqliteStore store = SqliteStore::InMemory({});
    EXPECT_TRUE(store.created());
    EXPECT_EQ(store.path(), ":memory:");
    EXPECT_EQ(store.journalMode(), "memory");
    store.SetString("currentWeight", std::string("Dumb\0bell", 9));
    store.SetFloat("money", -0.0f);
    store.SetFloat("height", std::numeric_limits<float>::infinity());
    store.SetFloat("unset", std::nanf(""));
    store.SetInt("earningUpgradeLevel", 4);
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");

    EXPECT_EQ(store.GetString("currentWeight"), std::string("Dumb\0bell", 9));
    EXPECT_TRUE(std::signbit(store.GetFloat("money")));
    EXPECT_EQ(store.GetFloat("height"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.GetFloat("unset")));
    EXPECT_EQ(store.GetInt("earningUpgradeLevel"), 4);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetFloat("currentWeight", 7.0f), 7.0f);  // another type: the default

    EXPECT_EQ(FirstColumn(store.connection(),
                          "SELECT group_concat(key || ':' || type, ',') FROM "
                          "(SELECT key, type FROM saved_state ORDER BY key)"),
              "currentWeight:3,earningUpgradeLevel:1,height:2,money:2,unset:2");
    EXPECT_NE(sqlite3_get_autocommit(store.connection()), 0);
    EXPECT_EQ(store.commits(), 7u);
    EXPECT_EQ(store.unsavedWrites(), 0u);
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

// Two stores in memory are two saves; the tables kept beside the saved state live on the
// store's connection as on a file; a backup of one is a file a store opens as any other.
TEST(SqliteStoreInMemoryTest, IsASaveOfItsOwnWithItsTablesAndBackups) {
    SqliteStore first = SqliteStore::InMemory({});
    SqliteStore second = SqliteStore::InMemory({});
    first.SetFloat("money", 5.0f);
    EXPECT_FALSE(second.HasKey("money"));

    ASSERT_EQ(sqlite3_exec(first.connection(),
                           "CREATE TABLE reminders (id INTEGER); INSERT INTO reminders VALUES (3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(FirstColumn(first.connection(), "SELECT id FROM reminders"), "3");

    TempDir dir;
    first.BackupTo(dir / "copy.db", 1);
    SqliteStore copy(dir / "copy.db");
    EXPECT_EQ(copy.GetFloat("money"), 5.0f);
}

// A store kept across runs logs into the log of the run that holds it, and nowhere once none
// does.
TEST(SqliteStoreInMemoryTest, LogsWrongTypedReadsWhereItIsToldTo) {
    CapturingLog log;
    SqliteStore store = SqliteStore::InMemory({});
    for (const char* key : {"money", "height", "weight"}) store.SetString(key, "plenty");
    EXPECT_EQ(store.GetFloat("money"), 0.0f);
    store.LogTo(&log);
    EXPECT_EQ(store.GetFloat("height"), 0.0f);
    store.LogTo(nullptr);
    EXPECT_EQ(store.GetFloat("weight"), 0.0f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(
        log.Contains(CapturingLog::Level::Error, "key 'height' holds a string, read as a float"));
}

}  // namespace
}  // namespace platform
