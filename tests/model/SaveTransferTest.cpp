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
#include "model/SaveDocument.h"
#include "model/SaveTransfer.h"
#include "model/SavedStateKeys.h"
#include "platform/services/FakeClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Text.h"
#include "support/CapturingLog.h"
#include "support/CommittedEntries.h"
#include "support/GameWorld.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::CapturingLog;
using platform::CommittedEntries;
using platform::SaveBackups;
using platform::SqliteStore;
using platform::services_test::ReadBytes;
using platform::services_test::TempDir;
using platform::services_test::WriteBytes;
using ::testing::HasSubstr;
using ::testing::Not;

// A data folder with its save and backups.
struct Folder {
    // The store and the backups take their paths from this folder, so it is declared first.
    // Members are destroyed in reverse order, so both are gone before it is.
    TempDir dir;
    SqliteStore store{SqliteStore::FileIn(dir.path())};
    SaveBackups backups{SaveBackups::FolderIn(dir.path()), 5};
};

// Strict equality of two saves. With equal sizes, finding every key of a in b is enough to show
// that b has no extra key.
bool SameEntries(const SqliteStore::Entries& a, const SqliteStore::Entries& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        // The type counts as well as the value: an int 5 does not match a float 5.
        if (it == b.end() || it->second.index() != value.index()) return false;
        const float* x = std::get_if<float>(&value);
        const float* y = std::get_if<float>(&it->second);
        // Floats are compared by their bits, so 0.0f and -0.0f differ here although == calls them
        // equal, and a NaN matches itself. The index check above has made sure that y is set
        // whenever x is.
        if (x != nullptr ? std::memcmp(x, y, sizeof *x) != 0 : it->second != value) return false;
    }
    return true;
}

// The three label texts that stand for what the player sees. The defaulted comparison lets
// EXPECT_EQ take two of them.
struct Shown {
    std::string strength, money, score;
    bool operator==(const Shown&) const = default;
};

// Starts the game anew on a store, runs one frame and reads its labels. The texts are held as
// strings of their own, so they outlive the world that showed them.
Shown Restart(SqliteStore& store) {
    GameWorld world(store);
    world.Start();
    world.driver.RunFrames(1);
    const PlayerController& player = world.player();
    return {player.strengthText->text, player.moneyText->text, player.scoreText->text};
}

// Plays a short game, exports it, imports it into an empty folder and compares the two saves three
// ways: the entries of the open store, the committed entries, and the labels after a restart.
TEST(SaveTransferTest, ExportThenImportOnAFreshFolderGivesTheSameGame) {
    Folder played;
    {
        // The world has its own scope, so the game has quit and is destroyed before its store is
        // read and exported below.
        GameWorld world(played.store);
        world.Start();
        // Twelve taps, a sale and five more taps, 0.15 s apart, so the save comes from play on
        // both sides of a sale.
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
        // A null result means the registry does not know the key. The ASSERT ends the test there,
        // before entry is dereferenced.
        const SavedStateKey* entry = FindSavedStateKey(key);
        ASSERT_NE(entry, nullptr) << key;
        // The stored variant's index runs one ahead of the registry's type number: type 0 is index
        // 1, type 1 is index 2. Reordering either one breaks this match.
        EXPECT_EQ(static_cast<int>(entry->type) + 1, static_cast<int>(value.index())) << key;
    }
    // Floats whose decimal forms are long: each must come back bit for bit.
    played.store.SetFloat("highScorePosition", 0.1f);
    // The largest finite float, about 3.4e38, must pass the import's range check; 1e39 in the
    // refusals below must not.
    played.store.SetFloat("highScore", std::numeric_limits<float>::max());
    // The next float above 1234.5 is about 1234.500122, as floats of this size are 1/8192 apart.
    // An export cut to six digits would read back as 1234.5 and fail the comparison by bits.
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
    EXPECT_TRUE(SameEntries(CommittedEntries(fresh.store), played.store.AllEntries()));
    // The restarts come after the entry comparisons because the game writes to the store it runs
    // on.
    EXPECT_EQ(Restart(fresh.store), Restart(played.store));
}

// Runs one faulty document after another into a folder that already has a save. Each must be
// refused with a message that fits, and the folder must keep its old state.
TEST(SaveTransferTest, ADocumentThatIsNotTheGamesStateIsRefusedNamingTheKey) {
    struct Case {
        const char* name;
        const char* document;
        const char* message;
    };
    // The numbers sit just past different limits: 2147483648 is one more than the largest int,
    // 1e39 is a valid double but too large for a float, and 1e999 is too large even for a double,
    // so it gets a different message from 1e39. The message column holds only a part of the
    // expected text.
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
        {"not JSON", "{\"version\": 1,", "not valid JSON: parse error at line 1"},
        // What the game itself never writes.
        {"no keys at all", R"({"version": 1, "keys": {}})", "holds no keys"},
        {"a level below 1",
         R"({"version": 1, "keys": {"liftSpeedUpgradeLevel": {"type": "int", "value": -5}}})",
         "key 'liftSpeedUpgradeLevel': a level is 1 or more"},
        {"a level of 0",
         R"({"version": 1, "keys": {"earningUpgradeLevel": {"type": "int", "value": 0}}})",
         "key 'earningUpgradeLevel': a level is 1 or more"},
        {"negative money",
         R"({"version": 1, "keys": {"money": {"type": "float", "value": -5000}}})",
         "key 'money': the amount cannot be negative"},
        {"negative strength",
         R"({"version": 1, "keys": {"currentStrength": {"type": "float", "value": -1e6}}})",
         "key 'currentStrength': the amount cannot be negative"},
        {"a negative high score",
         R"({"version": 1, "keys": {"highScore": {"type": "float", "value": -1}}})",
         "key 'highScore': the amount cannot be negative"},
        {"a switch of 7", R"({"version": 1, "keys": {"settingVfx": {"type": "int", "value": 7}}})",
         "key 'settingVfx': a switch is 0 or 1"},
        {"a stamp not in the game's form",
         R"({"version": 1, "keys": {"quitedAt": {"type": "string", "value": "yesterday-ish"}}})",
         "key 'quitedAt': not a time of the form"},
        {"a cached configuration that is no JSON",
         R"({"version": 1, "keys": {"CACHED_CONFIG": {"type": "string", "value": "{nope"}}})",
         "key 'CACHED_CONFIG': the cached configuration is not a JSON object"},
        {"a cached configuration that is no object",
         R"({"version": 1, "keys": {"CACHED_CONFIG": {"type": "string", "value": "[1]"}}})",
         "key 'CACHED_CONFIG': the cached configuration is not a JSON object"},
        {"a repeated key",
         R"({"version": 1, "keys": {"money": {"type": "float", "value": 5},
             "money": {"type": "float", "value": 6}}})",
         "key 'money' appears twice in the document"},
        {"a repeated field of a key",
         R"({"version": 1, "keys": {"money": {"type": "float", "value": 5, "value": 6}}})",
         "key 'money', field 'value' appears twice in the document"},
        {"a number overflow",
         R"({"version": 1, "keys": {"money": {"type": "float", "value": 1e999}}})",
         "key 'money', field 'value': a number too large"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a document imported by mistake cannot colour the cases
        // after it.
        Folder folder;
        // No document in the table holds 42 for money, so finding it afterwards shows that the old
        // value is still there.
        folder.store.SetFloat("money", 42.0f);
        const std::filesystem::path file = folder.dir / "export.json";
        WriteBytes(file, c.document);
        CapturingLog log;
        platform::FakeClock clock;
        try {
            ImportSave(file, folder.store, folder.backups, clock, log);
            // Reached only if the import did not throw. ADD_FAILURE records the failure and goes
            // on, so the checks below and the remaining cases still run.
            ADD_FAILURE() << c.name << ": imported";
        } catch (const std::runtime_error& e) {
            // The message must give the reason and the file, in the game's own words:
            // "json.exception" in it would mean that the JSON library's raw error had been passed
            // on.
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
            EXPECT_THAT(e.what(), HasSubstr(file.string())) << c.name;
            EXPECT_THAT(e.what(), Not(HasSubstr("json.exception"))) << c.name;
        }
        EXPECT_EQ(folder.store.GetFloat("money"), 42.0f) << c.name;
        // The value is checked a second time among the committed entries, since a change could
        // show in one place and not in the other.
        EXPECT_EQ(CommittedEntries(folder.store).at("money"), platform::SqliteValue(42.0f))
            << c.name;
        // An empty list shows that a document is refused before any backup is taken, so failed
        // imports do not use up places among the backups.
        EXPECT_TRUE(folder.backups.List().empty()) << c.name;
    }
}

// A name the catalogs do not know is no reason to refuse a document, unlike an unknown key. The
// import goes through, reports the name, and keeps the replaced save as a backup.
TEST(SaveTransferTest, NamesTheCatalogsNoLongerCarryAreKeptWithAWarningAndTheOldSaveBackedUp) {
    Folder folder;
    folder.store.SetFloat("money", 42.0f);
    const std::filesystem::path file = folder.dir / "export.json";
    // Three keys, two of them with one unknown name each. "Pink Dumbbell" is in the weight
    // catalog, so the list brings one warning and not two.
    WriteBytes(file, R"({"version": 1, "keys": {
        "unlockedWeightProgress": {"type": "string", "value": "Pink Dumbbell,Golden Anvil"},
        "currentFashion": {"type": "string", "value": "Top Hat of Old"},
        "currentStrength": {"type": "float", "value": 12.5}}})");
    CapturingLog log;
    platform::FakeClock clock;
    const ImportResult result = ImportSave(file, folder.store, folder.backups, clock, log);
    EXPECT_EQ(result.keys, 3u);
    ASSERT_EQ(result.warnings.size(), 2u);
    // The hat's warning comes first although the document names the weights first, so the warnings
    // do not follow the document's order.
    EXPECT_THAT(result.warnings[0], HasSubstr("'Top Hat of Old' is not in the hat catalog"));
    EXPECT_THAT(result.warnings[1], HasSubstr("'Golden Anvil' is not in the weight catalog"));
    // Both warnings are written to the log as well as returned.
    EXPECT_EQ(log.Count("is not in the"), 2u);
    // The state is replaced whole: money, absent from the document, is gone.
    EXPECT_FALSE(folder.store.HasKey("money"));
    EXPECT_EQ(folder.store.GetFloat("currentStrength"), 12.5f);
    const std::filesystem::path before = folder.dir / "before.db";
    // The backup is opened through a copy, so that the check does not touch the backup file
    // itself.
    std::filesystem::copy_file(result.backup, before);
    // The backup holds the state from before the import: money is still 42 in it while the live
    // store has lost the key.
    EXPECT_EQ(SqliteStore(before).GetFloat("money"), 42.0f);
}

// An owned list may repeat a name (a late ad reward can add one twice) up to the longest list
// the game can own; one name more is refused. A level past the top of its list and any finite
// marker position are what the game can write, and go through.
TEST(SaveTransferTest, WhatTheGameCanWriteIsImportedAndAnOwnedListHasItsLimit) {
    // Builds a valid document whose owned list repeats one name the given number of times. The
    // first name is set before the loop, so 10000 names are joined by 9999 commas.
    const auto document = [](std::size_t names) {
        std::string list = "Pink Dumbbell";
        for (std::size_t i = 1; i < names; ++i) list += ",Pink Dumbbell";
        // The first raw string ends with the quote that opens the list's value, and the second
        // begins with the quote that closes it. The list goes between them unescaped, which works
        // because the name has no character that JSON must escape.
        return R"({"version": 1, "keys": {
            "unlockedWeightProgress": {"type": "string", "value": ")" +
               list + R"("},
            "offlineIncomeUpgradeLevel": {"type": "int", "value": 999999},
            "highScorePosition": {"type": "float", "value": -1000000},
            "money": {"type": "float", "value": 0},
            "settingMusic": {"type": "int", "value": 0},
            "quitedAt": {"type": "string", "value": "2026-12-24 17:07:30"},
            "CACHED_CONFIG": {"type": "string", "value": "{}"}}})";
    };
    Folder folder;
    const std::filesystem::path file = folder.dir / "export.json";
    CapturingLog log;
    platform::FakeClock clock;
    // Exactly at the limit, which is still allowed.
    WriteBytes(file, document(SaveDocument::kMaxOwnedNames));
    // Seven keys: the owned list and the six fixed ones. The count is of keys, however many names
    // the list holds.
    EXPECT_EQ(ImportSave(file, folder.store, folder.backups, clock, log).keys, 7u);
    // The level comes back as written, not cut down to the top of its list.
    EXPECT_EQ(folder.store.GetInt("offlineIncomeUpgradeLevel"), 999999);
    // A marker position may be negative, while a negative highScore is refused above.
    EXPECT_EQ(folder.store.GetFloat("highScorePosition"), -1e6f);

    // The document differs from the accepted one by a single name, so the length of the list is
    // the only reason left to refuse it.
    WriteBytes(file, document(SaveDocument::kMaxOwnedNames + 1));
    try {
        ImportSave(file, folder.store, folder.backups, clock, log);
        ADD_FAILURE() << "imported";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("key 'unlockedWeightProgress': the list holds more than "
                                        "10000 names"));
    }
}

// An export names a file of the player's; one of the data folder's own (however it is named)
// is refused and left as it was, so the save and its backups survive a slip of the hand.
TEST(SaveTransferTest, AnExportNeverWritesOverAFileOfTheDataFolder) {
    // Fills a data folder with a save, a backup and the game's other files, then tries to export
    // onto each of them by several kinds of path. Every try must fail and change nothing.
    Folder folder;
    folder.store.SetFloat("money", 42.0f);
    platform::FakeClock clock;
    // Taken for real, so that one target is an actual backup whose content can be checked at the
    // end.
    const std::filesystem::path backup = folder.backups.Take(folder.store, clock.LocalNow());
    const std::filesystem::path save = folder.store.path();
    for (const char* name : {"skylift.log", "analytics.ndjson", "notifications.ndjson",
                             "skylift.ini", "settings.json", "saved-state-damaged-1.db"}) {
        WriteBytes(folder.dir / name, "the game's own\n");
    }
    TempDir elsewhere;
    // Both links lie outside the data folder, so their own paths do not give them away. The
    // symbolic link can be resolved to the save's path; the hard link has no path to follow and
    // can only be known as the same file.
    std::filesystem::create_symlink(save, elsewhere / "link.json");
    std::filesystem::create_hard_link(save, elsewhere / "hard.json");
    // Besides plain names, the list has SQLite's "-wal" and "-shm" companions of the save, a new
    // name inside the backup folder, the data folder itself and a path that leads back into it
    // through "..".
    const std::filesystem::path targets[] = {
        save,
        std::filesystem::path(save.string() + "-wal"),
        std::filesystem::path(save.string() + "-shm"),
        backup,
        folder.backups.folder() / "new.json",
        folder.dir / "skylift.log",
        folder.dir / "analytics.ndjson",
        folder.dir / "notifications.ndjson",
        folder.dir / "skylift.ini",
        folder.dir / "settings.json",
        folder.dir / "saved-state-damaged-1.db",
        folder.dir.path(),
        folder.dir.path() / "backups" / ".." / "saved-state.db",
        elsewhere / "link.json",
        elsewhere / "hard.json",
    };
    for (const std::filesystem::path& target : targets) {
        // Some targets do not exist, such as new.json among the backups. For those the refusal
        // must not create the file.
        const bool existed = std::filesystem::exists(target);
        // A directory has no bytes to read, so the data folder itself is checked for existence
        // alone.
        const bool file = existed && !std::filesystem::is_directory(target);
        const std::string before = file ? ReadBytes(target) : std::string();
        try {
            ExportSave(folder.store, target);
            ADD_FAILURE() << target << ": exported";
        } catch (const std::runtime_error& e) {
            // The message repeats the path as it was given, not the file it leads to, so the
            // player recognises it.
            EXPECT_THAT(e.what(), HasSubstr(target.string()));
            EXPECT_THAT(e.what(), HasSubstr("one of the game's own files"));
        }
        EXPECT_EQ(std::filesystem::exists(target), existed) << target;
        if (file) {
            EXPECT_EQ(ReadBytes(target), before) << target;
        }
    }
    // The links and the ".." path all lead to the save, so its committed content is checked once
    // more after the whole loop.
    EXPECT_EQ(CommittedEntries(folder.store).at("money"), platform::SqliteValue(42.0f));
    std::filesystem::copy_file(backup, elsewhere / "backup.db");
    EXPECT_EQ(SqliteStore(elsewhere / "backup.db").GetFloat("money"), 42.0f);
    // Beside the game's files, a name of the player's own is fine.
    EXPECT_EQ(ExportSave(folder.store, folder.dir / "my-game.json"), 1u);
}

// The document is written whole to a new file and renamed into place: a failure on the way
// (a text JSON cannot carry) leaves an earlier export as it was, with nothing beside it.
TEST(SaveTransferTest, AnExportReplacesTheFileWholeOrLeavesItAsItWas) {
    // Makes an export fail over an existing file, then mends the text and exports to the same file
    // again.
    Folder folder;
    folder.store.SetFloat("money", 42.0f);
    // The byte 0xFF occurs nowhere in valid UTF-8. The store takes it, but a JSON document cannot,
    // so the export fails on this key.
    folder.store.SetString("currentWeight", "\xff");
    TempDir out;
    const std::filesystem::path file = out / "game.json";
    WriteBytes(file, "an earlier export\n");
    try {
        ExportSave(folder.store, file);
        ADD_FAILURE() << "exported";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(file.string()));
        EXPECT_THAT(e.what(), HasSubstr("key 'currentWeight': the text is not valid UTF-8"));
        EXPECT_THAT(e.what(), Not(HasSubstr("json.exception")));
    }
    EXPECT_EQ(ReadBytes(file), "an earlier export\n");

    folder.store.SetString("currentWeight", "Pink Dumbbell");
    // An earlier export may be replaced, unlike the game's own files. The two keys are money and
    // currentWeight.
    EXPECT_EQ(ExportSave(folder.store, file), 2u);
    EXPECT_THAT(ReadBytes(file), HasSubstr("\"Pink Dumbbell\""));
    // Listed after both the failed and the successful export, so a temporary file left behind by
    // either would show up here.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
        files.push_back(entry.path());
    }
    EXPECT_EQ(files, std::vector<std::filesystem::path>{file});
}

// There is nothing to export from a folder that does not exist, has no save or holds an empty
// one; the refusal creates nothing.
TEST(SaveTransferTest, AnExportFromNoSaveIsRefusedAndCreatesNothing) {
    // Goes through the three cases in turn: no folder, a folder without a save, and a save without
    // entries. The first two are caught by RequireSaveToExport, which takes a path and needs no
    // open store.
    TempDir dir;
    const std::filesystem::path missing = dir / "no-such-folder";
    EXPECT_THROW(RequireSaveToExport(missing), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(missing));
    try {
        RequireSaveToExport(dir.path());
        ADD_FAILURE() << "a folder without a save passed";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(dir.path().string()));
    }
    // Still empty, so the checks have made neither the missing folder nor a save file in this one.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    Folder empty;
    const std::filesystem::path file = dir / "game.json";
    // Opening the store has already put a save in this folder, so the check by path passes. It is
    // ExportSave that finds no entries and refuses.
    EXPECT_NO_THROW(RequireSaveToExport(empty.dir.path()));
    EXPECT_THROW(ExportSave(empty.store, file), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
