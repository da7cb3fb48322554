#include "platform/store/web/BrowserSaveSync.h"

#include <emscripten.h>

#include "platform/services/Log.h"
#include "platform/store/JournaledStore.h"

namespace {

constexpr double kSyncSeconds = 2.0;

// The mark goes to JavaScript as two halves: a wasm32 build passes no 64-bit integers to it.
// clang-format off
EM_JS(void, skylift_sync_files, (platform::BrowserSaveSync* sync, unsigned high, unsigned low), {
    FS.syncfs(false, function(error) {
        if (error) console.error("skylift: saving the game folder failed: " + error);
        Module._skylift_files_synced(sync, high, low, error ? 0 : 1);
    });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skylift_files_synced(platform::BrowserSaveSync* sync,
                                                          unsigned high, unsigned low, int copied) {
    sync->Synced((static_cast<unsigned long long>(high) << 32) | low, copied != 0);
}

namespace platform {

BrowserSaveSync::BrowserSaveSync(JournaledStore& store, BetweenFrames& upkeep, Log& log)
    : store_(store), upkeep_(upkeep), log_(log) {}

void BrowserSaveSync::AfterFrame(double seconds) {
    upkeep_.AfterFrame(seconds);
    sinceSync_ += seconds;
    if (sinceSync_ >= kSyncSeconds && store_.pending() > 0) Sync();
}

void BrowserSaveSync::AtQuit() {
    upkeep_.AtQuit();
    Sync();
}

void BrowserSaveSync::Sync() {
    if (syncing_) return;
    syncing_ = true;
    sinceSync_ = 0.0;
    const unsigned long long mark = store_.mark();
    skylift_sync_files(this, static_cast<unsigned>(mark >> 32), static_cast<unsigned>(mark));
}

void BrowserSaveSync::Synced(unsigned long long mark, bool copied) {
    syncing_ = false;
    if (copied) {
        store_.Forget(mark);
        toldFailure_ = false;
        return;
    }
    if (toldFailure_) return;
    toldFailure_ = true;
    log_.Error(
        "save: copying the game folder into the browser's storage failed; the journal "
        "keeps every write until a copy succeeds");
}

}  // namespace platform
