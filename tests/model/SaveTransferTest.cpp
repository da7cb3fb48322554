// Export and import of the saved state: a game moves to a fresh data folder whole, and a
// document that is not the game's state is refused before anything changes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "lifting/PlayerController.h"
#include "model/SaveTransfer.h"
#include "model/SavedStateKeys.h"
#include "platform/services/FakeClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Text.h"
#include "support/CapturingLog.h"
#include "support/GameWorld.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::CapturingLog;
using platform::SaveBackups;
using platform::SqliteStore;
using platform::services_test::ReadBytes;
using platform::services_test::TempDir;
using platform::services_test::WriteBytes;
using ::testing::HasSubstr;

// A data folder with its save and backups.
struct Folder {
    TempDir dir;
    SqliteStore store{SqliteStore::FileIn(dir.path())};
    SaveBackups backups{SaveBackups::FolderIn(dir.path()), 5};
};

bool SameEntries(const SqliteStore::Entries& a, const SqliteStore::Entries& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        if (it == b.end() || it->second.index() != value.index()) return false;
        const float* x = std::get_if<float>(&value);
        const float* y = std::get_if<float>(&it->second);
        if (x != nullptr ? std::memcmp(x, y, sizeof *x) != 0 : it->second != value) return false;
    }
    return true;
}

struct Shown {
    std::string strength, money, score;
    bool operator==(const Shown&) const = default;
};

Shown Restart(SqliteStore& store) {
    GameWorld world(store);
    world.Start();
    world.driver.RunFrames(1);
    const PlayerController& player = world.player();
    return {player.strengthText->text, player.moneyText->text, player.scoreText->text};
}

TEST(SaveTransferTest, ExportThenImportOnAFreshFolderGivesTheSameGame) {
    Folder played;
    {
        GameWorld world(played.store);
        world.Start();
        for (int i = 0; i < 12; ++i) {
            world.TapWorld();
            world.driver.RunSeconds(0.15);
        }
        world.PressButton("Sell");
        for (int i = 0; i < 5; ++i) {
            world.TapWorld();
            world.driver.RunSeconds(0.15);
        }
        world.driver.Quit();
    }
    // Every key the game wrote is in the one registry, under the type it was written with.
    for (const auto& [key, value] : played.store.AllEntries()) {
        const SavedStateKey* entry = FindSavedStateKey(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(static_cast<int>(entry->type) + 1, static_cast<int>(value.index())) << key;
    }
    // Floats whose decimal forms are long: each must come back bit for bit.
    played.store.SetFloat("highScorePosition", 0.1f);
    played.store.SetFloat("highScore", std::numeric_limits<float>::max());
    played.store.SetFloat("money", std::nextafter(1234.5f, 2000.0f));
    const std::filesystem::path file = played.dir / "export.json";
    EXPECT_EQ(ExportSave(played.store, file), played.store.AllEntries().size());
    EXPECT_THAT(ReadBytes(file), HasSubstr("\"version\": 1"));

    Folder fresh;
    CapturingLog log;
    platform::FakeClock clock;
    const ImportResult result = ImportSave(file, fresh.store, fresh.backups, clock, log);
    EXPECT_EQ(result.keys, played.store.AllEntries().size());
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_TRUE(SameEntries(fresh.store.AllEntries(), played.store.AllEntries()));
    // As a restart reads it, too.
    SqliteStore reopened(fresh.store.Path());
    EXPECT_TRUE(SameEntries(reopened.AllEntries(), played.store.AllEntries()));
    EXPECT_EQ(Restart(fresh.store), Restart(played.store));
}

TEST(SaveTransferTest, ADocumentThatIsNotTheGamesStateIsRefusedNamingTheKey) {
    struct Case {
        const char* name;
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {"not an object", "[1, 2]", "not a JSON object"},
        {"another version", R"({"version": 2, "keys": {}})", "version"},
        {"no keys", R"({"version": 1})", "\"keys\""},
        {"an unknown key", R"({"version": 1, "keys": {"gems": {"type": "int", "value": 5}}})",
         "key 'gems': not a key of this game"},
        {"another type", R"({"version": 1, "keys": {"money": {"type": "int", "value": 5}}})",
         "key 'money': the game keeps it as float"},
        {"a string for a float",
         R"({"version": 1, "keys": {"money": {"type": "float", "value": "5"}}})",
         "key 'money': the value is not a number"},
        {"beyond a float", R"({"version": 1, "keys": {"money": {"type": "float", "value": 1e39}}})",
         "key 'money': the value is not a finite single-precision number"},
        {"beyond an int",
         R"({"version": 1, "keys": {"earningUpgradeLevel": {"type": "int", "value": 2147483648}}})",
         "key 'earningUpgradeLevel': the value is out of the range"},
        {"a fraction for an int",
         R"({"version": 1, "keys": {"settingVfx": {"type": "int", "value": 0.5}}})",
         "key 'settingVfx': the value is not a whole number"},
        {"an empty name in a list",
         R"({"version": 1, "keys": {"unlockedWeightProgress": {"type": "string",
             "value": "Pink Dumbbell,,Kettlebell"}}})",
         "key 'unlockedWeightProgress': the list has an empty name"},
        {"a comma in a name",
         R"({"version": 1, "keys": {"currentWeight": {"type": "string", "value": "a,b"}}})",
         "key 'currentWeight': a name cannot hold ','"},
        {"an entry without its type", R"({"version": 1, "keys": {"money": {"value": 5}}})",
         "key 'money': expected"},
        {"not JSON", "{\"version\": 1,", "export.json"},
    };
    for (const Case& c : cases) {
        Folder folder;
        folder.store.SetFloat("money", 42.0f);
        const std::filesystem::path file = folder.dir / "export.json";
        WriteBytes(file, c.document);
        CapturingLog log;
        platform::FakeClock clock;
        try {
            ImportSave(file, folder.store, folder.backups, clock, log);
            ADD_FAILURE() << c.name << ": imported";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
            EXPECT_THAT(e.what(), HasSubstr(file.string())) << c.name;
        }
        EXPECT_EQ(folder.store.GetFloat("money"), 42.0f) << c.name;
        EXPECT_EQ(SqliteStore(folder.store.Path()).GetFloat("money"), 42.0f) << c.name;
        EXPECT_TRUE(folder.backups.List().empty()) << c.name;
    }
}

TEST(SaveTransferTest, NamesTheCatalogsNoLongerCarryAreKeptWithAWarningAndTheOldSaveBackedUp) {
    Folder folder;
    folder.store.SetFloat("money", 42.0f);
    const std::filesystem::path file = folder.dir / "export.json";
    WriteBytes(file, R"({"version": 1, "keys": {
        "unlockedWeightProgress": {"type": "string", "value": "Pink Dumbbell,Golden Anvil"},
        "currentFashion": {"type": "string", "value": "Top Hat of Old"},
        "currentStrength": {"type": "float", "value": 12.5}}})");
    CapturingLog log;
    platform::FakeClock clock;
    const ImportResult result = ImportSave(file, folder.store, folder.backups, clock, log);
    EXPECT_EQ(result.keys, 3u);
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_THAT(result.warnings[0], HasSubstr("'Top Hat of Old' is not in the hat catalog"));
    EXPECT_THAT(result.warnings[1], HasSubstr("'Golden Anvil' is not in the weight catalog"));
    EXPECT_EQ(log.Count("is not in the"), 2u);
    // The state is replaced whole: money, absent from the document, is gone.
    EXPECT_FALSE(folder.store.HasKey("money"));
    EXPECT_EQ(folder.store.GetFloat("currentStrength"), 12.5f);
    const std::filesystem::path before = folder.dir / "before.db";
    std::filesystem::copy_file(result.backup, before);
    EXPECT_EQ(SqliteStore(before).GetFloat("money"), 42.0f);
}

}  // namespace
