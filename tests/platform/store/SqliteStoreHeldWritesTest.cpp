// A store that holds its writes (the balance simulator's scratch save): every read sees a write at
// once, the database gets all of them together when they are committed, backed up or the store
// closes, and a commit that fails keeps them as a failed write of the game's save is kept.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "platform/store/SqliteStore.h"
#include "support/CapturingLog.h"
#include "support/CommittedEntries.h"
#include "support/FailingDisk.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::TempDir;

// A few lifts' worth of writes on a save that held "money" and "gone" before: rewrites of one
// key, a change of type, a key deleted, a key written and deleted again.
void Play(SqliteStore& store) {
    for (int lift = 1; lift <= 5; ++lift) {
        store.SetFloat("currentStrength", lift * 1.5f);
        store.SetFloat("highScore", lift * 10.0f);
    }
    store.SetString("money", "plenty");
    store.DeleteKey("gone");
    store.SetInt("brief", 1);
    store.DeleteKey("brief");
}

void ExpectPlayed(const SqliteStore::Entries& entries) {
    EXPECT_EQ(entries, (SqliteStore::Entries{{"currentStrength", 7.5f},
                                             {"highScore", 50.0f},
                                             {"money", std::string("plenty")}}));
}

TEST(SqliteStoreHeldWritesTest, ReadsSeeEachWriteAtOnceAndOneTransactionCommitsThemAll) {
    SqliteStore store = SqliteStore::InMemory({.holdWrites = true});
    store.SetFloat("money", 3.0f);
    store.SetInt("gone", 1);
    ASSERT_TRUE(store.CommitUnsaved());
    const std::uint64_t commits = store.commits();
    const SqliteStore::Entries before = CommittedEntries(store);

    Play(store);
    EXPECT_EQ(store.GetFloat("currentStrength"), 7.5f);
    EXPECT_EQ(store.GetString("money"), "plenty");
    EXPECT_FALSE(store.HasKey("gone"));
    ExpectPlayed(store.AllEntries());
    // Nothing reached the database yet, and no transaction is open on its connection for the
    // tables kept beside the saved state.
    EXPECT_EQ(CommittedEntries(store), before);
    EXPECT_EQ(store.commits(), commits);
    EXPECT_EQ(store.unsavedWrites(), 5u);  // each key once, however often it was written
    EXPECT_EQ(store.writeFailure(), "");
    EXPECT_NE(sqlite3_get_autocommit(store.connection()), 0);

    EXPECT_TRUE(store.CommitUnsaved());
    ExpectPlayed(CommittedEntries(store));
    EXPECT_EQ(store.commits(), commits + 1);
    EXPECT_EQ(store.unsavedWrites(), 0u);
    EXPECT_NE(sqlite3_get_autocommit(store.connection()), 0);
    EXPECT_TRUE(store.CommitUnsaved());  // nothing left: no transaction
    EXPECT_EQ(store.commits(), commits + 1);
}

// A key held and committed is held again by its next write, one a deletion gave back is held
// as written again, and the keys of a replaced state are held by their next write too.
TEST(SqliteStoreHeldWritesTest, EachRoundOfWritesIsHeldAgainAfterACommit) {
    SqliteStore store = SqliteStore::InMemory({.holdWrites = true});
    for (int round = 1; round <= 3; ++round) {
        store.SetFloat("currentStrength", round * 2.0f);
        store.SetFloat("currentStrength", round * 3.0f);
        EXPECT_EQ(store.unsavedWrites(), 1u) << "round " << round;
        ASSERT_TRUE(store.CommitUnsaved());
        EXPECT_EQ(CommittedEntries(store),
                  (SqliteStore::Entries{{"currentStrength", round * 3.0f}}))
            << "round " << round;
    }

    store.DeleteKey("currentStrength");
    store.SetFloat("currentStrength", 1.0f);
    EXPECT_EQ(store.unsavedWrites(), 1u);
    ASSERT_TRUE(store.CommitUnsaved());
    EXPECT_EQ(CommittedEntries(store), (SqliteStore::Entries{{"currentStrength", 1.0f}}));

    store.ReplaceAll({{"money", 5.0f}});
    store.SetFloat("money", 6.0f);
    EXPECT_EQ(store.GetFloat("money"), 6.0f);
    EXPECT_FALSE(store.HasKey("currentStrength"));
    EXPECT_EQ(store.unsavedWrites(), 1u);
    ASSERT_TRUE(store.CommitUnsaved());
    EXPECT_EQ(CommittedEntries(store), (SqliteStore::Entries{{"money", 6.0f}}));
}

// The database is looked at afresh: a backup taken while writes are held, and the file of a
// store that held its writes until it closed.
TEST(SqliteStoreHeldWritesTest, ABackupAndTheClosingCommitTheHeldWrites) {
    TempDir dir;
    {
        SqliteStore store = SqliteStore::InMemory({.holdWrites = true});
        Play(store);
        store.BackupTo(dir / "copy.db", 1);
        EXPECT_EQ(store.unsavedWrites(), 0u);
        ExpectPlayed(CommittedEntries(store));
    }
    ExpectPlayed(SqliteStore(dir / "copy.db").AllEntries());

    const auto file = dir / "saved-state.db";
    {
        SqliteStore store(file, {.holdWrites = true});
        Play(store);
        EXPECT_EQ(store.commits(), 0u);
    }
    ExpectPlayed(SqliteStore(file).AllEntries());
}

// A commit of held writes that the disk refuses keeps every one of them readable and unsaved,
// names the failure once, and a later commit saves them all.
TEST(SqliteStoreHeldWritesTest, ACommitTheDiskRefusesKeepsThemForTheNext) {
    FailingDisk disk;
    CapturingLog log;
    TempDir dir;
    const auto file = dir / "saved-state.db";
    std::optional<SqliteStore> open(
        std::in_place, file,
        SqliteStore::Options{.holdWrites = true, .log = &log, .vfs = disk.name()});
    SqliteStore& store = *open;
    store.SetFloat("money", 3.0f);
    store.SetInt("gone", 1);
    ASSERT_TRUE(store.CommitUnsaved());

    Play(store);
    disk.FailFrom(1, SQLITE_FULL);
    EXPECT_FALSE(store.CommitUnsaved());
    EXPECT_FALSE(store.CommitUnsaved());
    ASSERT_GT(disk.failures(), 0);
    EXPECT_EQ(store.writeFailure(), "the disk is full");
    EXPECT_EQ(store.unsavedWrites(), 5u);
    ExpectPlayed(store.AllEntries());
    EXPECT_EQ(CommittedEntries(store), (SqliteStore::Entries{{"money", 3.0f}, {"gone", 1}}));
    ASSERT_EQ(log.Texts(CapturingLog::Level::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("cannot save 5 kept writes: the disk is full"));

    disk.Heal();
    EXPECT_TRUE(store.CommitUnsaved());
    EXPECT_EQ(store.writeFailure(), "");
    EXPECT_TRUE(log.Contains("saving again; 5 kept writes committed"));
    open.reset();
    ExpectPlayed(SqliteStore(file).AllEntries());
}

}  // namespace
}  // namespace platform
