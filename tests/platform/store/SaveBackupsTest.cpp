// Rolling backups of the save: their names, their content, and how many are kept.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

// A clock that was once ahead (a player who moved the phone's date to 2030) neither rotates the
// new backups out nor makes an old one the newest: the order kept inside each backup does.
TEST(SaveBackupsTest, TheNewestIsToldByTheOrderKeptInsideNotByTheClock) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 5);
    for (int minute = 0; minute < 5; ++minute) {
        store.SetInt("taken", minute);
        backups.Take(store, {2030, 6, 1, 12, minute, 0});
    }
    for (int minute = 0; minute < 3; ++minute) {
        store.SetInt("taken", 10 + minute);
        backups.Take(store, {2026, 12, 24, 9, minute, 0});
    }
    const auto kept = backups.List();
    ASSERT_EQ(kept.size(), 5u);
    const LocalDateTime expected[] = {{2026, 12, 24, 9, 2, 0},
                                      {2026, 12, 24, 9, 1, 0},
                                      {2026, 12, 24, 9, 0, 0},
                                      {2030, 6, 1, 12, 4, 0},
                                      {2030, 6, 1, 12, 3, 0}};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].time, expected[i]) << i;
        if (i > 0) {
            EXPECT_GT(kept[i - 1].sequence, kept[i].sequence) << i;
        }
    }
    const std::filesystem::path newest = dir / "newest.db";
    std::filesystem::copy_file(kept[0].file, newest);
    EXPECT_EQ(SqliteStore(newest).GetInt("taken"), 12);
}

// The order is read from each file once and then known by the file, never by its name: a backup
// another file was renamed over since the last listing is read again, and the next backup
// counts on from it.
TEST(SaveBackupsTest, ABackupReplacedSinceItWasListedIsReadAgain) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 5);
    for (int minute = 0; minute < 3; ++minute) backups.Take(store, {2026, 12, 24, 9, minute, 0});
    ASSERT_EQ(backups.List().front().sequence, 3);

    const std::filesystem::path oldest =
        backups.folder() / SaveBackups::FileName({2026, 12, 24, 9, 0, 0});
    const std::filesystem::path replacement = dir / "replacement.db";
    std::filesystem::copy_file(oldest, replacement);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(replacement.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE backup_sequence SET sequence = 40", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    std::filesystem::rename(replacement, oldest);

    const auto listed = backups.List();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.front().file, oldest);
    EXPECT_EQ(listed.front().sequence, 40);
    EXPECT_EQ(listed.back().sequence, 2);
    backups.Take(store, {2026, 12, 24, 9, 3, 0});
    EXPECT_EQ(backups.List().front().sequence, 41);
}

// A folder changed under a running game in other ways (a backup copied over another in place,
// one removed, one taken by another game) is ranked as it now is.
TEST(SaveBackupsTest, BackupsChangedUnderARunningGameAreRankedAsTheyNowAre) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 5);
    const auto at = [](int minute) { return LocalDateTime{2026, 12, 24, 9, minute, 0}; };
    const auto times = [&] {
        std::vector<LocalDateTime> listed;
        for (const auto& backup : backups.List()) listed.push_back(backup.time);
        return listed;
    };
    for (int minute = 0; minute < 3; ++minute) backups.Take(store, at(minute));
    ASSERT_EQ(times(), (std::vector{at(2), at(1), at(0)}));

    // The oldest copied over the newest, dated before it: that name now holds the oldest's order.
    const auto oldest = backups.folder() / SaveBackups::FileName(at(0));
    const auto newest = backups.folder() / SaveBackups::FileName(at(2));
    std::filesystem::copy_file(oldest, newest, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::last_write_time(
        newest, std::filesystem::last_write_time(oldest) - std::chrono::seconds(10));
    backups.Take(store, at(3));
    EXPECT_EQ(times(), (std::vector{at(3), at(1), at(2), at(0)}));

    std::filesystem::remove(backups.folder() / SaveBackups::FileName(at(1)));
    SaveBackups(backups.folder(), 5).Take(store, at(4));
    backups.Take(store, at(5));
    EXPECT_EQ(times(), (std::vector{at(5), at(4), at(3), at(2), at(0)}));
}

// The rotation deletes only this game's backups, as regular files in a real folder: a backups
// folder that is a link is refused (nothing where it points is touched), and in a real one a
// link, someone's text and another application's database that carry a backup's name stay.
TEST(SaveBackupsTest, LinksAndOtherFilesNamedLikeBackupsAreNeverDeleted) {
    TempDir dir;
    SqliteStore store(SqliteStore::FileIn(dir.path()));
    TempDir theirs;
    for (int minute = 0; minute < 6; ++minute) {
        WriteBytes(theirs / SaveBackups::FileName({2020, 1, 1, 0, minute, 0}), "their photo");
    }
    SaveBackups elsewhere(theirs.path(), 5);
    elsewhere.Take(store, {2020, 1, 1, 1, 0, 0});  // One of the game's own, over there.
    std::filesystem::create_directory_symlink(theirs.path(), SaveBackups::FolderIn(dir.path()));
    SaveBackups linked(SaveBackups::FolderIn(dir.path()), 2);
    try {
        linked.Take(store, {2026, 12, 24, 9, 0, 0});
        ADD_FAILURE() << "took a backup through a link";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(linked.folder().string()), std::string::npos);
    }
    EXPECT_TRUE(linked.List().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(theirs.path()),
                            std::filesystem::directory_iterator()),
              7);

    std::filesystem::remove(SaveBackups::FolderIn(dir.path()));
    SaveBackups backups(SaveBackups::FolderIn(dir.path()), 2);
    std::filesystem::create_directory(backups.folder());
    const auto text = backups.folder() / SaveBackups::FileName({2020, 1, 1, 0, 0, 0});
    WriteBytes(text, "notes");
    const auto stranger = backups.folder() / SaveBackups::FileName({2020, 1, 1, 0, 1, 0});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(stranger.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const auto link = backups.folder() / SaveBackups::FileName({2020, 1, 1, 0, 2, 0});
    const auto target = elsewhere.List().front().file;
    std::filesystem::create_symlink(target, link);
    for (int minute = 0; minute < 4; ++minute) backups.Take(store, {2026, 12, 24, 9, minute, 0});

    EXPECT_EQ(backups.List().size(), 2u);
    EXPECT_EQ(ReadBytes(text), "notes");
    EXPECT_TRUE(std::filesystem::exists(stranger));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(PassesIntegrityCheck(target));
}

// A game killed at any moment of a backup leaves at most `keep` backups, each whole; what the
// cut-short one left is gone at the next start.
TEST(SaveBackupsTest, AKillDuringABackupNeverLeavesMoreThanKeepNorItsLeftoverAfterTheNextStart) {
    TempDir dir;
    const auto file = SqliteStore::FileIn(dir.path());
    const SaveBackups backups(SaveBackups::FolderIn(dir.path()), 3);
    { SqliteStore create(file); }
    std::filesystem::create_directory(backups.folder());
    std::mt19937 random(20);
    for (int run = 0; run < 60; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                SqliteStore store(file);
                SaveBackups taking(backups.folder(), 3);
                for (int i = 0;; ++i) {
                    store.SetInt("i", i);
                    taking.Take(store, AddSeconds({2026, 12, 24, 0, 0, 0}, run * 10000 + i));
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the backing-up child ended by itself";

        int named = 0;
        for (const auto& entry : std::filesystem::directory_iterator(backups.folder())) {
            if (SaveBackups::TimeOf(entry.path().filename().string())) ++named;
        }
        EXPECT_LE(named, 3) << "run " << run;
        backups.RemoveLeftovers();
        for (const auto& entry : std::filesystem::directory_iterator(backups.folder())) {
            EXPECT_TRUE(SaveBackups::TimeOf(entry.path().filename().string()))
                << entry.path() << " left after run " << run;
        }
        for (const auto& backup : backups.List()) EXPECT_TRUE(PassesIntegrityCheck(backup.file));
    }
}

}  // namespace
}  // namespace platform
