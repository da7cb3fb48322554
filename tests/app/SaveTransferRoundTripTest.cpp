// Saves the real game wrote, in several states of play, go out through an export and come back
// through an import unchanged: the import's checks refuse nothing the game itself writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameEntry.h"
#include "app/InputScript.h"
#include "app/OffscreenGame.h"
#include "model/SaveTransfer.h"
#include "platform/services/Assets.h"
#include "platform/services/FakeClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"
#include "support/CapturingLog.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::SqliteStore;
using platform::services_test::ReadBytes;
using platform::services_test::TempDir;

struct Play {
    const char* name;
    const char* script;  // in examples/, or none
    double seconds;
    double tapsPerSecond;
};

// Plays the game headless on a new data folder, as `skylift --headless` does, and quits.
void PlayOn(const TempDir& dir, const Play& play) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.locale = "en-US";
    options.seed = 1;
    options.adsFill = 1.0;
    options.tapsPerSecond = play.tapsPerSecond;
    AppServices services(options);
    InputScript script = play.script
                             ? InputScript::Load(platform::AssetPath("../examples") / play.script)
                             : InputScript{};
    OffscreenGame game(services, GameEntry::Skylift(), play.tapsPerSecond, std::move(script));
    game.run.RunTo(play.seconds);
    if (!game.run.quit()) game.game.engine.Quit();
}

TEST(SaveTransferRoundTripTest, RealSavesOfSeveralStatesImportBackUnchanged) {
    const Play plays[] = {
        {"a new game", nullptr, 5.0, 0.0},
        {"taps and sales", "sell.script", 60.0, 5.0},
        {"the first purchases", "first-purchases.script", 180.0, 5.0},
        {"a hat taken", "wear-hat.script", 60.0, 0.0},
        {"away and back", "focus.script", 40.0, 2.0},
        {"a boosted sale", "boosted-sale.script", 30.0, 4.0},
    };
    for (const Play& play : plays) {
        TempDir played;
        PlayOn(played, play);
        SqliteStore save(SqliteStore::FileIn(played.path()));
        const std::filesystem::path file = played / "game.json";
        ASSERT_GT(ExportSave(save, file), 0u) << play.name;

        TempDir fresh;
        SqliteStore store(SqliteStore::FileIn(fresh.path()));
        platform::SaveBackups backups(platform::SaveBackups::FolderIn(fresh.path()), 5);
        platform::CapturingLog log;
        platform::FakeClock clock;
        const ImportResult result = ImportSave(file, store, backups, clock, log);
        EXPECT_TRUE(result.warnings.empty()) << play.name;
        EXPECT_EQ(store.AllEntries(), save.AllEntries()) << play.name;
        // Exported again, the imported game gives the same document, byte for byte.
        ExportSave(store, fresh / "again.json");
        EXPECT_EQ(ReadBytes(fresh / "again.json"), ReadBytes(file)) << play.name;
    }
}

}  // namespace
