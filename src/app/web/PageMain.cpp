// The game in a browser page. The page's address gives the settings and the locale; the game's
// folder is kept in the browser's IndexedDB, with every write of the save journaled in the
// page's localStorage first, so a tab closed or crashed right after a tap loses nothing.

#include <emscripten.h>
#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppServices.h"
#include "app/GameEntry.h"
#include "app/OffscreenGame.h"
#include "app/PageOptions.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/sdl/web/BrowserPage.h"
#include "platform/store/JournaledStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/web/BrowserSaveSync.h"
#include "platform/store/web/LocalStorageJournal.h"

namespace {

// Where the page mounts the game's IndexedDB folder before the game starts.
constexpr const char* kDataFolder = "/skylift";

// The mark of the latest write the save's file holds: the last copy's, unless the file is new or
// a backup took its place, when it holds none of them and the whole journal is played over it.
std::uint64_t FileMark(AppServices& services) {
    if (services.save().created() || services.saveRestored()) return 0;
    return platform::BrowserSaveSync::CopiedMark(services.dataDirectory());
}

// Everything the page's game needs, in the order it is built. It lives for the page's life.
struct PageGame {
    explicit PageGame(const AppOptions& options)
        : window(*entry.pictures),
          services(options),
          journal(services.log()),
          store(services.save(), journal, &services.log(), FileMark(services)),
          sync(store, services.saveUpkeep(), services.dataDirectory(), services.log()) {
        services.FrontSave(store, sync);
        game.emplace(services, entry);
        platform::BrowserPage::Hooks hooks;
        hooks.numbers = [this](platform::Engine& engine) {
            const auto numbers = entry.playerNumbers(engine);
            return numbers ? platform::BrowserPage::Numbers{numbers->strength, numbers->money}
                           : platform::BrowserPage::Numbers{};
        };
        hooks.hidden = [this] { sync.Sync(); };
        page.emplace(window, game->engine, std::move(hooks));
    }

    GameEntry entry = GameEntry::Skylift();
    platform::SdlSession sdl{SDL_INIT_VIDEO};
    platform::SdlWindowApp window;
    AppServices services;
    platform::LocalStorageJournal journal;
    platform::JournaledStore store;
    platform::BrowserSaveSync sync;
    std::optional<BootedGame> game;
    std::optional<platform::BrowserPage> page;
};

EM_JS(void, ShowFailure, (const char* text), { window.skyliftFailed(UTF8ToString(text)); });

}  // namespace

int main(int argc, char** argv) {
    try {
        const AppOptions options =
            PageOptions(std::vector<std::string>(argv + 1, argv + argc), kDataFolder);
        // Never destroyed: the browser runs the frames after main has returned.
        auto* game = new PageGame(options);
        game->page->Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "skylift: {}\n", error.what());
        ShowFailure(error.what());
        return 1;
    }
    return 0;
}
