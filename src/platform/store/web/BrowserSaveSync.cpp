#include "platform/store/web/BrowserSaveSync.h"

#include <emscripten.h>

#include <fstream>
#include <utility>

#include "platform/services/Log.h"
#include "platform/store/JournaledStore.h"

namespace {

constexpr double kSyncSeconds = 2.0;

// Beside the save: the mark of the latest write the folder's copy holds.
constexpr const char* kMarkFile = "journal.mark";

// One snapshot of the folder, read inside this call, goes into the IndexedDB store the page
// filled the folder from at start, in one transaction that also removes what no longer exists.
// A file is read again when its time changed since the last completed copy, or when that copy
// was taken in the very millisecond of its time: a later write in the same millisecond leaves
// the time as it was. The mark goes to JavaScript as two halves: a wasm32 build passes no 64-bit
// integers to it. (Macro arguments: no arrow functions, which the preprocessor would split.)
// clang-format off
EM_JS(void, skylift_copy_folder, (platform::BrowserSaveSync* sync, const char* folder, unsigned high, unsigned low), {
    var root = UTF8ToString(folder);
    var last = Module.skyliftCopied || {};
    var taken = Date.now();
    var seen = {};
    var changed = [];
    var check = [root];
    while (check.length) {
        var dir = check.pop();
        var names = FS.readdir(dir);
        for (var i = 0; i < names.length; ++i) {
            if (names[i] === "." || names[i] === "..") continue;
            var path = PATH.join2(dir, names[i]);
            var stat = FS.stat(path);
            var time = stat.mtime.getTime();
            seen[path] = {time: time, taken: taken};
            if (FS.isDir(stat.mode)) check.push(path);
            var before = last[path];
            if (before && before.time === time && time < before.taken) continue;
            var entry = {timestamp: stat.mtime, mode: stat.mode};
            if (FS.isFile(stat.mode)) entry.contents = FS.readFile(path);
            changed.push([path, entry]);
        }
    }
    function done(copied) { Module._skylift_files_synced(sync, high, low, copied); }
    function failed(error) {
        console.error("skylift: saving the game folder failed: " + error);
        setTimeout(function() { done(0); }, 0);
    }
    IDBFS.getDB(root, function(error, db) {
        if (error) return failed(error);
        try {
            var transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
            var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
            for (var i = 0; i < changed.length; ++i) files.put(changed[i][1], changed[i][0]);
            files.getAllKeys().onsuccess = function(event) {
                event.target.result.forEach(function(path) { if (!seen[path]) files.delete(path); });
            };
            transaction.oncomplete = function() {
                Module.skyliftCopied = seen;
                done(1);
            };
            transaction.onabort = function() {
                console.error("skylift: saving the game folder failed: " + transaction.error);
                done(0);
            };
        } catch (thrown) {
            failed(thrown);
        }
    });
});
// clang-format on

bool WriteMark(const std::filesystem::path& folder, unsigned long long mark) {
    std::ofstream out(folder / kMarkFile, std::ios::trunc);
    out << mark;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skylift_files_synced(platform::BrowserSaveSync* sync,
                                                          unsigned high, unsigned low, int copied) {
    sync->Synced((static_cast<unsigned long long>(high) << 32) | low, copied != 0);
}

namespace platform {

BrowserSaveSync::BrowserSaveSync(JournaledStore& store, BetweenFrames& upkeep,
                                 std::filesystem::path folder, Log& log)
    : store_(store), upkeep_(upkeep), folder_(std::move(folder)), log_(log) {}

std::uint64_t BrowserSaveSync::CopiedMark(const std::filesystem::path& folder) {
    std::ifstream in(folder / kMarkFile);
    std::uint64_t mark = 0;
    if (in >> mark) return mark;
    return 0;
}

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
    sinceSync_ = 0.0;
    const unsigned long long mark = store_.mark();
    if (!WriteMark(folder_, mark)) {
        Synced(mark, false);
        return;
    }
    syncing_ = true;
    skylift_copy_folder(this, folder_.c_str(), static_cast<unsigned>(mark >> 32),
                        static_cast<unsigned>(mark));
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
