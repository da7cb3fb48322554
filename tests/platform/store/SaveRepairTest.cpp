// A damaged save of the game is set aside and restored from its newest good backup; anything
// else is refused as before.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/store/SaveBackups.h"
#include "platform/store/SaveDamaged.h"
#include "platform/store/SaveRepair.h"
#include "platform/store/SqliteStore.h"
#include "support/CapturingLog.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::HasSubstr;

constexpr LocalDateTime kNow{2026, 12, 24, 10, 0, 0};
constexpr LocalDateTime kOlder{2026, 12, 24, 9, 30, 0};
constexpr LocalDateTime kNewer{2026, 12, 24, 9, 55, 0};

// Garbage over every page after the first: the header still names the game.
void Scramble(const std::filesystem::path& file) {
    std::string bytes = ReadBytes(file);
    for (std::size_t i = 1100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    WriteBytes(file, bytes);
}

// Garbage over the pages between the first and the last, where a backup keeps its sequence:
// damaged, yet still ranked by it.
void ScrambleTheMiddle(const std::filesystem::path& file) {
    std::string bytes = ReadBytes(file);
    for (std::size_t i = 1100; i + 1024 < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    WriteBytes(file, bytes);
}

void Truncate(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// A save of a few pages with money in it, closed (so it is one file).
void MakeSave(const std::filesystem::path& file, float money) {
    SqliteStore store(file);
    for (int i = 0; i < 40; ++i) store.SetString("s" + std::to_string(i), std::string(80, 'x'));
    store.SetFloat("money", money);
}

class SaveRepairTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file = SqliteStore::FileIn(dir.path());
        // Two backups: an older one of 10 money, a newer one of 20.
        MakeSave(file, 10.0f);
        SqliteStore store(file);
        backups.Take(store, kOlder);
        store.SetFloat("money", 20.0f);
        backups.Take(store, kNewer);
        store.SetFloat("money", 30.0f);
    }

    OpenedSave Open() { return OpenSaveRepairing(file, {}, backups, kNow, log); }

    TempDir dir;
    std::filesystem::path file;
    SaveBackups backups{SaveBackups::FolderIn(dir.path()), 5};
    CapturingLog log;
};

TEST_F(SaveRepairTest, AGoodSaveOpensAsItIs) {
    const OpenedSave save = Open();
    EXPECT_FALSE(save.restoredFrom);
    EXPECT_EQ(save.store->GetFloat("money"), 30.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveRepairTest, ADamagedSaveIsMovedAsideAndTheNewestBackupRestored) {
    for (const auto damage : {&Scramble, &Truncate}) {
        SCOPED_TRACE(damage == &Scramble ? "scrambled" : "truncated");
        { SqliteStore reset(file); }
        MakeSave(file, 30.0f);
        damage(file);
        const std::string damaged = ReadBytes(file);
        log.Clear();

        const OpenedSave save = Open();
        ASSERT_TRUE(save.restoredFrom);
        EXPECT_EQ(save.restoredFrom->time, kNewer);
        EXPECT_EQ(save.store->GetFloat("money"), 20.0f);
        // Kept, byte for byte, under a dated name.
        const auto aside = dir / "saved-state-damaged-20261224-100000.db";
        EXPECT_EQ(ReadBytes(aside), damaged);
        EXPECT_THAT(log.Texts(CapturingLog::Level::Error).back(),
                    AllOf(HasSubstr("damaged"), HasSubstr(aside.string()),
                          HasSubstr("saved-state-20261224-095500.db")));
        std::filesystem::remove(aside);
    }
}

TEST_F(SaveRepairTest, ABackupThatFailsTheCheckIsPassedOverForAnOlderGoodOne) {
    ScrambleTheMiddle(backups.List().front().file);
    { SqliteStore close(file); }
    Scramble(file);
    const OpenedSave save = Open();
    ASSERT_TRUE(save.restoredFrom);
    EXPECT_EQ(save.restoredFrom->time, kOlder);
    EXPECT_EQ(save.store->GetFloat("money"), 10.0f);
    EXPECT_TRUE(log.Contains("saved-state-20261224-095500.db' fails the integrity check"));
}

TEST_F(SaveRepairTest, WithNoGoodBackupTheDamagedSaveIsRefusedAndStays) {
    for (const auto& backup : backups.List()) Scramble(backup.file);
    { SqliteStore close(file); }
    Scramble(file);
    const std::string damaged = ReadBytes(file);
    EXPECT_THROW(Open(), SaveDamaged);
    EXPECT_EQ(ReadBytes(file), damaged);
    EXPECT_TRUE(log.Contains("no backup in"));
}

TEST_F(SaveRepairTest, AFileThatIsNotTheGamesIsRefusedUntouchedDespiteTheBackups) {
    std::string stranger(8192, '\0');
    for (std::size_t i = 0; i < stranger.size(); ++i) stranger[i] = static_cast<char>(i * 13 + 1);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    WriteBytes(file, stranger);
    EXPECT_THROW(Open(), std::runtime_error);
    EXPECT_EQ(ReadBytes(file), stranger);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);  // The save and the backups folder: nothing moved aside.
}

// A save emptied to zero bytes, or whose header was zeroed, is damage like any other: set aside
// and replaced by the newest good backup, not a new game that rotates the good backups out.
TEST_F(SaveRepairTest, AnEmptiedOrZeroedSaveIsRestoredFromTheNewestBackup) {
    struct Case {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"zero bytes", [](const std::filesystem::path& f) { WriteBytes(f, ""); }},
        {"zeroed header",
         [](const std::filesystem::path& f) {
             std::string bytes = ReadBytes(f);
             std::fill_n(bytes.begin(), 100, '\0');
             WriteBytes(f, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { SqliteStore reset(file); }
        MakeSave(file, 30.0f);
        c.damage(file);
        const std::string damaged = ReadBytes(file);
        log.Clear();

        const OpenedSave save = Open();
        ASSERT_TRUE(save.restoredFrom);
        EXPECT_EQ(save.restoredFrom->time, kNewer);
        EXPECT_EQ(save.store->GetFloat("money"), 20.0f);
        const auto aside = dir / "saved-state-damaged-20261224-100000.db";
        EXPECT_EQ(ReadBytes(aside), damaged);
        EXPECT_TRUE(log.Contains("restored the backup"));
        std::filesystem::remove(aside);
    }
}

// With no backup at all, a zero-byte save (a kill during the very first creation) is a new
// game; a zeroed header is still refused and left as it is.
TEST_F(SaveRepairTest, WithNoBackupAnEmptySaveIsANewGameAndAZeroedOneIsRefused) {
    std::filesystem::remove_all(backups.folder());
    { SqliteStore close(file); }
    std::string zeroed = ReadBytes(file);
    std::fill_n(zeroed.begin(), 100, '\0');
    WriteBytes(file, zeroed);
    EXPECT_THROW(Open(), SaveDamaged);
    EXPECT_EQ(ReadBytes(file), zeroed);

    WriteBytes(file, "");
    const OpenedSave save = Open();
    EXPECT_FALSE(save.restoredFrom);
    EXPECT_TRUE(save.store->created());
    EXPECT_FALSE(save.store->HasKey("money"));
}

// A game killed soon after its first start leaves a save whose writes are all still in its
// journal: a file with nothing but a header and the journal beside it is a save, not damage.
TEST_F(SaveRepairTest, AKilledFirstGameWithItsWritesInTheJournalIsNotEmpty) {
    TempDir killed;
    const auto copy = SqliteStore::FileIn(killed.path());
    {
        TempDir fresh;
        SqliteStore running(SqliteStore::FileIn(fresh.path()));
        running.SetFloat("money", 5.0f);
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::copy_file(SqliteStore::FileIn(fresh.path()).string() + suffix,
                                       copy.string() + suffix);
        }
    }
    ASSERT_GT(std::filesystem::file_size(copy.string() + "-wal"), 0u);
    const OpenedSave save =
        OpenSaveRepairing(copy, {}, backups, kNow, log);  // Good backups exist, unused.
    EXPECT_FALSE(save.restoredFrom);
    EXPECT_EQ(save.store->GetFloat("money"), 5.0f);
}

// Repair restores the newest backup by the order kept inside, not the one whose name carries
// the latest time: backups named in 2030 by a clock that was ahead are older than today's.
TEST_F(SaveRepairTest, TheNewestBackupByItsOrderIsRestoredWhateverItsName) {
    std::filesystem::remove_all(backups.folder());
    {
        SqliteStore store(file);
        store.SetFloat("money", 780.0f);
        backups.Take(store, {2030, 6, 1, 12, 0, 0});
        store.SetFloat("money", 4110.0f);
        backups.Take(store, kOlder);
    }
    Scramble(file);
    const OpenedSave save = Open();
    ASSERT_TRUE(save.restoredFrom);
    EXPECT_EQ(save.restoredFrom->time, kOlder);
    EXPECT_EQ(save.store->GetFloat("money"), 4110.0f);
}

}  // namespace
}  // namespace platform
