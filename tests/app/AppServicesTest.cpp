#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/services/Analytics.h"
#include "platform/services/BetweenFrames.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/Settings.h"
#include "platform/services/SpdLog.h"
#include "platform/store/JournaledStore.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SqliteStore.h"
#include "support/CommittedEntries.h"
#include "support/MemoryJournal.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::SqliteStore;
using platform::services_test::ReadBytes;
using platform::services_test::TempDir;
using platform::services_test::WriteBytes;

AppOptions HeadlessIn(const TempDir& dir) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.locale = "en-US";
    return options;
}

// The store's synchronous mode is a deployment setting, "normal" unless the data folder's
// skylift.ini says otherwise; a value that is neither is refused, not guessed.
TEST(AppServicesTest, TheStoreSyncsAsTheSettingSays) {
    struct Case {
        const char* ini;
        SqliteStore::Synchronous synchronous;
    };
    for (const Case c : {Case{"", SqliteStore::Synchronous::Normal},
                         Case{"[store]\nsynchronous = normal\n", SqliteStore::Synchronous::Normal},
                         Case{"[store]\nsynchronous = full\n", SqliteStore::Synchronous::Full}}) {
        TempDir dir;
        WriteBytes(dir / "skylift.ini", c.ini);
        AppServices services(HeadlessIn(dir));
        EXPECT_EQ(dynamic_cast<SqliteStore&>(*services.services().store).synchronousMode(),
                  c.synchronous)
            << c.ini;
    }

    TempDir dir;
    WriteBytes(dir / "skylift.ini", "[store]\nsynchronous = off\n");
    EXPECT_THROW(AppServices{HeadlessIn(dir)}, std::runtime_error);
}

// A run on a scratch save reads and writes that save and leaves the data folder's save file as it
// was; the next run on the scratch save finds every write, the reminders' too.
TEST(AppServicesTest, ARunOnAScratchSaveKeepsItsWritesForTheNextAndLeavesTheFileAlone) {
    TempDir dir;
    SqliteStore(SqliteStore::FileIn(dir.path())).SetFloat("money", 1.0f);
    const std::string file = ReadBytes(SqliteStore::FileIn(dir.path()));
    SqliteStore scratch = SqliteStore::InMemory({});
    AppOptions options = HeadlessIn(dir);
    options.headless = false;
    options.simulate = true;
    {
        AppServices services(options, &scratch);
        EXPECT_EQ(&services.save(), &scratch);
        EXPECT_FALSE(services.services().store->HasKey("money"));
        services.services().store->SetFloat("money", 3.0f);
        platform::GameNotification reminder;
        reminder.title = "Your muscles miss you!";
        reminder.deliveryTime = {2026, 1, 6, 8, 0, 0};
        services.services().notifications->ScheduleNotification(reminder);
    }
    EXPECT_EQ(scratch.GetFloat("money"), 3.0f);
    {
        AppServices services(options, &scratch);
        EXPECT_EQ(services.services().store->GetFloat("money"), 3.0f);
        const auto& reminders =
            dynamic_cast<platform::DesktopNotifications&>(*services.services().notifications);
        ASSERT_EQ(reminders.pending().size(), 1u);
        EXPECT_EQ(reminders.pending()[0].notification.title, "Your muscles miss you!");
    }
    EXPECT_EQ(ReadBytes(SqliteStore::FileIn(dir.path())), file);
}

// A scratch save's folder is the simulator's own: its runs take no lock there, so a lock that
// lingers on it (in a child process starting meanwhile) holds none of them up.
TEST(AppServicesTest, ARunOnAScratchSaveTakesNoLockOnItsFolder) {
    TempDir dir;
    const platform::SaveLock lingering(dir.path());
    SqliteStore scratch = SqliteStore::InMemory({});
    AppOptions options = HeadlessIn(dir);
    options.headless = false;
    options.simulate = true;
    for (int session = 0; session < 2; ++session) {
        AppServices services(options, &scratch);
        services.services().store->SetFloat("money", static_cast<float>(session));
    }
    EXPECT_EQ(scratch.GetFloat("money"), 1.0f);
    EXPECT_THROW(AppServices{HeadlessIn(dir)}, platform::SaveInUse);
}

// A scratch save that holds its writes gets them into its database at the run's quit, not
// between frames, and what is written after the quit before it is handed back; the next run reads
// every one.
TEST(AppServicesTest, AScratchSaveThatHoldsItsWritesCommitsThemAtTheQuitAndTheHandingBack) {
    TempDir dir;
    SqliteStore scratch = SqliteStore::InMemory({.holdWrites = true});
    AppOptions options = HeadlessIn(dir);
    options.simulate = true;
    {
        AppServices services(options, &scratch);
        platform::SavedStateStore& store = *services.services().store;
        store.SetFloat("money", 3.0f);
        services.saveUpkeep().AfterFrame(10.0);
        EXPECT_EQ(store.GetFloat("money"), 3.0f);
        EXPECT_TRUE(platform::CommittedEntries(scratch).empty());
        services.saveUpkeep().AtQuit();
        EXPECT_EQ(platform::CommittedEntries(scratch), (SqliteStore::Entries{{"money", 3.0f}}));
        store.SetFloat("currentStrength", 2.0f);
    }
    EXPECT_EQ(platform::CommittedEntries(scratch),
              (SqliteStore::Entries{{"currentStrength", 2.0f}, {"money", 3.0f}}));
    AppServices next(options, &scratch);
    EXPECT_EQ(next.services().store->GetFloat("currentStrength"), 2.0f);
}

// The save as it was before the run is backed up before anything writes to it: a key stored
// under another type is in that backup as it was, whatever the game then writes over it.
TEST(AppServicesTest, TheSaveIsBackedUpAtStartBeforeTheFirstWrite) {
    TempDir dir;
    {
        SqliteStore store(SqliteStore::FileIn(dir.path()));
        store.SetString("currentStrength", "plenty");
    }
    AppServices services(HeadlessIn(dir));
    services.services().store->SetFloat("currentStrength", 10.0f);
    const auto backups = services.backups().List();
    ASSERT_EQ(backups.size(), 1u);
    const auto copy = dir / "copy.db";
    std::filesystem::copy_file(backups.front().file, copy);
    EXPECT_EQ(SqliteStore(copy).GetString("currentStrength"), "plenty");
}

// A scratch save is never backed up: not at the start (though the folder holds a save that
// would be), not in play and not at the quit.
TEST(AppServicesTest, AScratchSaveIsNeverBackedUp) {
    TempDir dir;
    SqliteStore(SqliteStore::FileIn(dir.path())).SetFloat("currentStrength", 1.0f);
    SqliteStore scratch = SqliteStore::InMemory({});
    AppOptions options;
    options.simulate = true;
    options.dataDir = dir.path();
    options.locale = "en-US";
    AppServices services(options, &scratch);
    services.services().store->SetFloat("currentStrength", 2.0f);
    services.saveUpkeep().AfterFrame(24.0 * 3600.0);
    services.saveUpkeep().AtQuit();
    EXPECT_TRUE(services.backups().List().empty());
}

// A scratch save logs into the log of the run on it, and is let go of at the run's end.
TEST(AppServicesTest, AScratchSaveLogsIntoTheLogOfTheRunOnIt) {
    TempDir dir;
    SqliteStore scratch = SqliteStore::InMemory({});
    for (const char* key : {"money", "height"}) scratch.SetString(key, "plenty");
    for (const char* key : {"money", "height"}) {
        AppServices services(HeadlessIn(dir), &scratch);
        EXPECT_EQ(services.services().store->GetFloat(key), 0.0f);
    }
    const std::string log = ReadBytes(platform::SpdLog::FileIn(dir.path()));
    EXPECT_NE(log.find("key 'money' holds a string, read as a float"), std::string::npos) << log;
    EXPECT_NE(log.find("key 'height' holds a string, read as a float"), std::string::npos) << log;
}

// A damaged save of the game comes back from its newest good backup, and the player is told
// when that backup was taken, in the culture's short time.
TEST(AppServicesTest, ADamagedSaveIsRestoredAndThePlayerToldFromWhen) {
    TempDir dir;
    const auto file = SqliteStore::FileIn(dir.path());
    {
        SqliteStore store(file);
        for (int i = 0; i < 40; ++i) store.SetString("s" + std::to_string(i), std::string(80, 'x'));
        store.SetFloat("money", 75.0f);
        platform::SaveBackups(platform::SaveBackups::FolderIn(dir.path()), 5)
            .Take(store, {2026, 12, 24, 17, 7, 30});
    }
    std::string bytes = ReadBytes(file);
    for (std::size_t i = 1100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    WriteBytes(file, bytes);

    AppServices services(HeadlessIn(dir));
    EXPECT_EQ(services.services().store->GetFloat("money"), 75.0f);
    EXPECT_EQ(services.services().notices->Take(),
              "Your save was damaged and has been restored from 5:07 PM");
}

// One game per data folder: while a game runs, a second start, an export and an import are each
// refused with the folder named, and neither the save nor the export's file changes.
TEST(AppServicesTest, WhileAGameRunsASecondStartAnExportAndAnImportAreRefused) {
    TempDir dir;
    const auto document = dir / "import.json";
    WriteBytes(document, R"({"version": 1, "keys": {"money": {"type": "float", "value": 7}}})");
    AppOptions exporting = HeadlessIn(dir);
    exporting.headless = false;
    exporting.exportFile = dir / "export.json";
    AppOptions importing = HeadlessIn(dir);
    importing.headless = false;
    importing.importFile = document;

    std::optional<AppServices> running(std::in_place, HeadlessIn(dir));
    running->services().store->SetFloat("money", 42.0f);
    // Each command opens its services before it touches the save or the export's file.
    const auto refused = [&](const AppOptions& options) {
        try {
            AppServices second(options);
        } catch (const platform::SaveInUse& error) {
            return std::string(error.what()).find("'" + dir.path().string() + "'") !=
                   std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(refused(HeadlessIn(dir)));
    EXPECT_TRUE(refused(exporting));
    EXPECT_TRUE(refused(importing));
    EXPECT_FALSE(std::filesystem::exists(dir / "export.json"));
    running.reset();  // The save is the running game's own until then.
    EXPECT_EQ(SqliteStore(SqliteStore::FileIn(dir.path())).GetFloat("money"), 42.0f);
}

// The game's files are the player's alone: 0600 whatever the folder's mode or the umask, an
// older looser file included; the backups folder the game makes is 0700; the data folder it did
// not make keeps its mode.
TEST(AppServicesTest, EveryFileOfTheGameIsPrivateWhateverTheFolderMode) {
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    WriteBytes(dir / "skylift.log", "an older version's line\n");
    std::filesystem::permissions(dir / "skylift.log", std::filesystem::perms(0644));
    const mode_t umask = ::umask(022);
    {
        AppServices services(HeadlessIn(dir));
        services.services().store->SetFloat("money", 5.0f);
        services.services().analytics->LogEvent("Behaviour_total_click_bag", {});
        services.backups().Take(services.save(), {2026, 12, 24, 9, 0, 0});
    }
    ::umask(umask);
    EXPECT_EQ(std::filesystem::status(dir.path()).permissions(), std::filesystem::perms(0755));
    EXPECT_EQ(std::filesystem::status(dir / "backups").permissions(), std::filesystem::perms(0700));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(entry.status().permissions(), std::filesystem::perms(0600)) << entry.path();
    }
    // The save, the log, the lock, analytics, the reminders' journal and a backup at least.
    EXPECT_GE(files, 6);
}

// None of the data folder's own files is opened through a link: the game stops with an error
// naming the link, and the file it points to stays as it was. The data folder itself may be a
// link, or lie under one.
TEST(AppServicesTest, ALinkInPlaceOfAFileOfTheGamesIsRefusedButALinkedFolderIsNot) {
    for (const char* name :
         {"saved-state.db", "saved-state.db-wal", "saved-state.db-shm", "skylift.log",
          "analytics.ndjson", "notifications.ndjson", "skylift.lock"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        TempDir elsewhere;
        WriteBytes(elsewhere / "someones", "");
        std::filesystem::permissions(elsewhere / "someones", std::filesystem::perms(0644));
        std::filesystem::create_symlink(elsewhere / "someones", dir / name);
        try {
            AppServices services(HeadlessIn(dir));
            ADD_FAILURE() << "started through a link";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find((dir / name).string()), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(ReadBytes(elsewhere / "someones"), "");
        EXPECT_EQ(std::filesystem::status(elsewhere / "someones").permissions(),
                  std::filesystem::perms(0644));
    }

    TempDir real;
    std::filesystem::create_directory(real / "data");
    TempDir links;
    std::filesystem::create_directory_symlink(real / "data", links / "data");
    std::filesystem::create_directory_symlink(real.path(), links / "home");
    for (const auto& folder : {links / "data", links / "home" / "data"}) {
        AppOptions options = HeadlessIn(real);
        options.dataDir = folder;
        AppServices services(options);
        services.services().store->SetFloat("money", 9.0f);
    }
    EXPECT_EQ(SqliteStore(SqliteStore::FileIn(real / "data")).GetFloat("money"), 9.0f);
}

// A settings file's typo is told once, naming the file, the key and the setting it was probably
// meant to be; a count with a fraction is refused for its default rather than cut. The shipped
// settings are all known.
TEST(AppServicesTest, UnknownSettingsAndAFractionalCountAreToldOnce) {
    TempDir shipped;
    { AppServices services(HeadlessIn(shipped)); }
    EXPECT_EQ(ReadBytes(shipped / "skylift.log").find("settings:"), std::string::npos);

    TempDir dir;
    WriteBytes(dir / "skylift.ini",
               "[ads]\nfillrate = 0.5\n[backup]\nkeep = 3\n[backups]\nkeep = 2.5\n");
    {
        AppServices services(HeadlessIn(dir));
        for (int second = 0; second < 3; ++second) {
            services.backups().Take(services.save(), {2026, 12, 24, 17, 7, second});
        }
        EXPECT_EQ(services.backups().List().size(), 3u);
    }
    const std::string log = ReadBytes(dir / "skylift.log");
    const std::string file = (dir / "skylift.ini").string();
    for (const std::string& line :
         {file + ": ads.fillrate is not a setting of this game; did you mean ads.fillRate?",
          file + ": backup.keep is not a setting of this game; did you mean backups.keep?",
          file + ": backups.keep is not a whole number from 1 to 1000; using 5"}) {
        const auto at = log.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << line;
    }
}

}  // namespace

// A page's address sets settings by their own names, over what the data folder's file says.
TEST(AppServicesTest, SettingsFromTheOptionsWinOverTheFiles) {
    TempDir dir;
    WriteBytes(dir.path() / "skylift.ini", "[ads]\nfillRate = 1\nappKey = file\n");
    AppOptions options = HeadlessIn(dir);
    options.settings = {{"ads.fillRate", "0"}, {"remoteConfig.source", "/config.json"}};
    AppServices services(options);
    const platform::Settings& settings = *services.services().settings;
    EXPECT_EQ(settings.Get("ads.fillRate"), "0");
    EXPECT_EQ(settings.Get("remoteConfig.source"), "/config.json");
    EXPECT_EQ(settings.Get("ads.appKey"), "file");
}

// A store put in front of the save takes the game's reads and writes, and the upkeep in front
// of the save's own runs between frames.
TEST(AppServicesTest, AStoreInFrontOfTheSaveTakesTheGamesWrites) {
    TempDir dir;
    AppServices services(HeadlessIn(dir));
    platform::MemoryJournal journal;
    platform::JournaledStore front(services.save(), journal);
    struct Upkeep final : platform::BetweenFrames {
        platform::BetweenFrames* save = nullptr;
        int frames = 0;
        void AfterFrame(double seconds) override {
            ++frames;
            save->AfterFrame(seconds);
        }
        void AtQuit() override { save->AtQuit(); }
    } upkeep;
    upkeep.save = &services.saveUpkeep();
    services.FrontSave(front, upkeep);
    platform::Services game = services.services();
    game.store->SetFloat("currentStrength", 12.0f);
    game.betweenFrames->AfterFrame(1.0 / 60.0);
    EXPECT_EQ(services.save().GetFloat("currentStrength"), 12.0f);
    EXPECT_EQ(journal.Entries().count("currentStrength"), 1u);
    EXPECT_EQ(upkeep.frames, 1);
}
