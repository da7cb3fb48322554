// The game on a save that fails: the game keeps running, the player is told once, the writes
// are committed between frames once the disk takes them; backups are taken as the game plays.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "lifting/PlayerController.h"
#include "platform/services/PlayerNotices.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveUpkeep.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Text.h"
#include "support/CapturingLog.h"
#include "support/CommittedEntries.h"
#include "support/FailingDisk.h"
#include "support/GameWorld.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::TempDir;

class SaveUpkeepTest : public ::testing::Test {
  protected:
    void StartGame(SaveUpkeep::Options options = {}) {
        world = std::make_unique<GameWorld>(store);
        upkeep = std::make_unique<SaveUpkeep>(store, backups, world->clock, notices, world->log,
                                              options);
        world->engine.services().notices = &notices;
        world->engine.services().betweenFrames = upkeep.get();
        world->Start();
    }
    // The notice card's text, or none while it is hidden.
    std::optional<std::string> Notice() const {
        GameObject* card = world->engine.Find("Notice Card");
        if (card == nullptr) return std::nullopt;
        std::string text = card->FindDescendant("Text")->GetComponent<Text>()->text;
        std::replace(text.begin(), text.end(), '\n', ' ');  // The card breaks long lines.
        return text;
    }
    void Tap(int taps) {
        for (int i = 0; i < taps; ++i) {
            world->TapWorld();
            world->driver.RunSeconds(0.12);
        }
    }
    // What the file holds under `key`, not what the store keeps in memory.
    float Saved(std::string_view key) {
        const SqliteStore::Entries committed = CommittedEntries(store);
        const auto it = committed.find(key);
        const float* value = it != committed.end() ? std::get_if<float>(&it->second) : nullptr;
        return value != nullptr ? *value : -1.0f;
    }

    FailingDisk disk;
    TempDir dir;
    CapturingLog storeLog;
    SqliteStore store{SqliteStore::FileIn(dir.path()), {.log = &storeLog, .vfs = disk.name()}};
    SaveBackups backups{SaveBackups::FolderIn(dir.path()), 3};
    PlayerNotices notices;
    std::unique_ptr<SaveUpkeep> upkeep;
    std::unique_ptr<GameWorld> world;
};

TEST_F(SaveUpkeepTest, AFullDiskKeepsTheGameRunningTellsThePlayerOnceAndSavesOnceItHeals) {
    StartGame();
    Tap(3);
    const float committed = world->player().currentStrength;
    ASSERT_GT(committed, 0.0f);
    ASSERT_EQ(Saved("currentStrength"), committed);

    disk.FailFrom(1, SQLITE_FULL);
    Tap(10);
    world->driver.RunSeconds(3.0);  // Retries between frames fail too.
    const float played = world->player().currentStrength;
    EXPECT_GT(played, committed);
    EXPECT_EQ(store.GetFloat("currentStrength"), played);
    EXPECT_EQ(Saved("currentStrength"), committed);
    EXPECT_EQ(Notice(), "Can't save: the disk is full");
    EXPECT_EQ(storeLog.Texts(CapturingLog::Level::Error).size(), 1u);
    EXPECT_TRUE(notices.empty());  // Posted once, taken by the card.

    // The card goes away after its few seconds while the disk is still full; nothing more.
    world->driver.RunSeconds(7.0);
    EXPECT_EQ(Notice(), std::nullopt);

    disk.Heal();
    world->driver.RunSeconds(1.1);
    EXPECT_EQ(store.unsavedWrites(), 0u);
    EXPECT_EQ(Saved("currentStrength"), world->player().currentStrength);  // Lifts went on.
    EXPECT_EQ(Notice(), std::nullopt);

    // A second failure later is told again.
    disk.FailFrom(1, SQLITE_IOERR_WRITE);
    Tap(1);
    EXPECT_EQ(Notice(), "Can't save: the disk cannot be written");
}

TEST_F(SaveUpkeepTest, BackupsAreTakenEverySoOftenOfPlayAndAtQuit) {
    StartGame({.backupSeconds = 60.0});
    Tap(2);
    world->driver.RunSeconds(59.0);
    EXPECT_TRUE(backups.List().empty());
    world->driver.RunSeconds(1.5);
    ASSERT_EQ(backups.List().size(), 1u);
    world->driver.RunSeconds(60.0);
    EXPECT_EQ(backups.List().size(), 2u);

    Tap(2);
    world->AdvanceWallClock(5.0);  // The quit's backup gets a name of its own.
    world->driver.Quit();
    const auto taken = backups.List();
    ASSERT_EQ(taken.size(), 3u);
    const std::filesystem::path copy = dir / "quit.db";
    std::filesystem::copy_file(taken.front().file, copy);
    EXPECT_EQ(SqliteStore(copy).GetFloat("currentStrength"), world->player().currentStrength);
}

// A scratch save still commits what a failing disk refused, but is never backed up.
TEST_F(SaveUpkeepTest, AScratchSaveIsNeverBackedUpYetItsRefusedWritesAreCommitted) {
    StartGame({.backupSeconds = 1.0, .backups = false});
    disk.FailFrom(1, SQLITE_FULL);
    Tap(2);
    disk.Heal();
    world->driver.RunSeconds(5.0);
    EXPECT_EQ(Saved("currentStrength"), world->player().currentStrength);
    world->driver.Quit();
    EXPECT_TRUE(backups.List().empty());
}

TEST_F(SaveUpkeepTest, ABackupThatFailsIsLoggedAndThePlayerIsNotTold) {
    StartGame({.backupSeconds = 1.0});
    services_test::WriteBytes(backups.folder(), "in the way");
    world->driver.RunSeconds(1.05);
    EXPECT_TRUE(world->log.Contains(CapturingLog::Level::Error, "cannot create the backup folder"));
    EXPECT_EQ(Notice(), std::nullopt);
}

}  // namespace
}  // namespace platform
