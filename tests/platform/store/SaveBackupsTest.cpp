// Rolling backups of the save: their names, their content, and how many are kept.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SaveBackups.h"
#include "platform/store/SaveRepair.h"
#include "platform/store/SqliteStore.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;

TEST(SaveBackupsTest, ABackupIsNamedForItsLocalTime) {
    EXPECT_EQ(SaveBackups::FileName({2026, 12, 24, 5, 42, 33}), "saved-state-20261224-054233.db");
    EXPECT_EQ(SaveBackups::TimeOf("saved-state-20261224-054233.db"),
              (LocalDateTime{2026, 12, 24, 5, 42, 33}));
    for (const char* other :
         {"saved-state.db", "saved-state-20261224-054233.db.partial",
          "saved-state-20261324-054233.db", "saved-state-20261224-054260.db",
          "saved-state-2026122-0542330.db", "saved-state-20261224-054233.db-wal",
          "saved-state-damaged-20261224-054233.db", "saved-state-+2026122-054233.db"}) {
        EXPECT_EQ(SaveBackups::TimeOf(other), std::nullopt) << other;
    }
}

TEST(SaveBackupsTest, ABackupIsAWholeSaveOfItsOwnThatOpensWithTheSameValues) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    store.SetFloat("money", 1234.5f);
    store.SetString("unlockedWeightProgress", "Dumbbell,Kettlebell");
    store.SetInt("earningUpgradeLevel", 3);
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 5);
    const auto file = backups.Take(store, {2026, 12, 24, 5, 42, 33});
    EXPECT_EQ(file, dir / "backups" / "saved-state-20261224-054233.db");
    store.SetFloat("money", 1.0f);  // Later writes are not in it.

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(backups.folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(PassesIntegrityCheck(file));
    // One file: no WAL beside it.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));

    const std::filesystem::path copy = dir / "copy.db";
    std::filesystem::copy_file(file, copy);
    SqliteStore restored(copy);
    EXPECT_EQ(restored.GetFloat("money"), 1234.5f);
    EXPECT_EQ(restored.GetString("unlockedWeightProgress"), "Dumbbell,Kettlebell");
    EXPECT_EQ(restored.GetInt("earningUpgradeLevel"), 3);
}

TEST(SaveBackupsTest, OnlyTheNewestAreKeptAndOtherFilesAreLeftAlone) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 3);
    std::filesystem::create_directory(backups.folder());
    WriteBytes(backups.folder() / "notes.txt", "mine");
    for (int minute = 0; minute < 6; ++minute) {
        store.SetInt("minute", minute);
        backups.Take(store, {2026, 12, 24, 9, minute, 0});
    }
    // The same second again replaces that backup.
    store.SetInt("minute", 50);
    backups.Take(store, {2026, 12, 24, 9, 5, 0});

    const auto kept = backups.List();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].time, (LocalDateTime{2026, 12, 24, 9, 5, 0}));
    EXPECT_EQ(kept[1].time, (LocalDateTime{2026, 12, 24, 9, 4, 0}));
    EXPECT_EQ(kept[2].time, (LocalDateTime{2026, 12, 24, 9, 3, 0}));
    EXPECT_EQ(ReadBytes(backups.folder() / "notes.txt"), "mine");
    const std::filesystem::path newest = dir / "newest.db";
    std::filesystem::copy_file(kept[0].file, newest);
    EXPECT_EQ(SqliteStore(newest).GetInt("minute"), 50);
}

TEST(SaveBackupsTest, ABackupThatCannotBeWrittenIsAClearError) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    WriteBytes(dir / "backups", "a file where the folder should be");
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 5);
    try {
        backups.Take(store, {2026, 12, 24, 9, 0, 0});
        ADD_FAILURE() << "took a backup";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "backups").string()), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace platform
