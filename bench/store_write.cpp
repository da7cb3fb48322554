// One saved-state write, at equal durability on both sides:
//  * safe when the process is killed: SqliteStore as the game configures it (WAL, synchronous
//    NORMAL, the file held alone) against the usual alternative, rewriting a whole JSON save of
//    about 20 keys to a temporary file and renaming it over the old one, with no sync, and
//    against a bare pwrite of eight bytes in place, the floor of any write a kill cannot undo;
//  * safe across a power loss: SqliteStore with synchronous FULL against the JSON rewrite with an
//    fsync of the file before the rename and of the folder after it, and against a single
//    fdatasync of a small file rewritten in place, the floor of any durable write.
// Also, for scale, a read and a write of the value a key already holds.
// Files go to a fresh directory under $TMPDIR (default /tmp); put it on the disk you care about.
// Times are wall-clock (UseRealTime): a sync waits for the device, not the CPU.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::services_test::TempDir;

// The game's keys with typical values, padded to 20.
nlohmann::json TypicalSave() {
    return {
        {"currentWeight", "Dumbbell"},
        {"strengthToLift", 12.5},
        {"unlockedWeightProgress", "Dumbbell,Kettlebell,Barbell"},
        {"unlockedFashionProgress", "Cap,Helmet"},
        {"currentFashion", "Helmet"},
        {"currentStrength", 12345.5},
        {"money", 987654.25},
        {"highScore", 55555.5},
        {"highScorePosition", 3.25},
        {"liftSpeedUpgradeLevel", 4},
        {"earningUpgradeLevel", 7},
        {"offlineIncomeUpgradeLevel", 2},
        {"settingVibration", 1},
        {"settingVfx", 1},
        {"settingMusic", 0},
        {"firstTime", 1},
        {"quitedAt", "2026-12-22 23:20:40"},
        {"notFocusedAt", "2026-12-22 23:20:40"},
        {"showReward", 0},
        {"CACHED_CONFIG", R"({"interstitial_interval":"60","banner_enabled":"true"})"},
    };
}

void SqliteWrite(benchmark::State& state, platform::SqliteStore::Synchronous synchronous) {
    TempDir dir;
    platform::SqliteStore store(dir.path() / "saved-state.db", {.synchronous = synchronous});
    const nlohmann::json save = TypicalSave();
    for (const auto& [key, value] : save.items()) {  // The same 20 keys in the store.
        if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            store.SetInt(key, value.get<int>());
        } else {
            store.SetFloat(key, value.get<float>());
        }
    }
    float money = 0.0f;
    for (auto _ : state) {
        store.SetFloat("money", money);
        money += 1.0f;
    }
    state.SetItemsProcessed(state.iterations());
}

enum class Sync { None, FileAndFolder };

void JsonRewrite(benchmark::State& state, Sync sync) {
    TempDir dir;
    const auto file = dir.path() / "save.json";
    const auto temporary = dir.path() / "save.json.tmp";
    nlohmann::json save = TypicalSave();
    const int dirFd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = sync == Sync::FileAndFolder;
    double money = 0.0;
    for (auto _ : state) {
        save["money"] = money;
        money += 1.0;
        const std::string text = save.dump();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            (synced && ::fsync(fd) != 0) || ::close(fd) != 0 ||
            ::rename(temporary.c_str(), file.c_str()) != 0 || (synced && ::fsync(dirFd) != 0)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ::close(dirFd);
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = static_cast<double>(save.dump().size());
}

void BM_KillSafe_SqliteWalNormal(benchmark::State& state) {
    SqliteWrite(state, platform::SqliteStore::Synchronous::Normal);
}
void BM_KillSafe_JsonRename(benchmark::State& state) {
    JsonRewrite(state, Sync::None);
}
void BM_PowerSafe_SqliteWalFull(benchmark::State& state) {
    SqliteWrite(state, platform::SqliteStore::Synchronous::Full);
}
void BM_PowerSafe_JsonFsyncRenameFsyncFolder(benchmark::State& state) {
    JsonRewrite(state, Sync::FileAndFolder);
}

// The floors: eight bytes rewritten in place in a file that already exists, with and without
// an fdatasync after it.
void BarePwrite(benchmark::State& state, bool synced) {
    TempDir dir;
    const int fd = ::open((dir.path() / "floor").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    double money = 0.0;
    if (fd < 0 || ::pwrite(fd, &money, sizeof money, 0) != sizeof money || ::fsync(fd) != 0) {
        state.SkipWithError("setup failed");
    }
    for (auto _ : state) {
        money += 1.0;
        if (::pwrite(fd, &money, sizeof money, 0) != sizeof money ||
            (synced && ::fdatasync(fd) != 0)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
}

void BM_KillSafe_BarePwrite(benchmark::State& state) {
    BarePwrite(state, false);
}

void BM_PowerSafe_BareFdatasync(benchmark::State& state) {
    BarePwrite(state, true);
}

// For scale: a read, and a write of the value the key holds (nothing to commit).
void BM_SqliteRead(benchmark::State& state) {
    TempDir dir;
    platform::SqliteStore store(dir.path() / "saved-state.db");
    store.SetFloat("money", 1.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetFloat("money"));
    }
}

void BM_SqliteUnchangedWrite(benchmark::State& state) {
    TempDir dir;
    platform::SqliteStore store(dir.path() / "saved-state.db");
    store.SetFloat("money", 1.5f);
    for (auto _ : state) {
        store.SetFloat("money", 1.5f);
    }
}

// A rolling backup of a save the size of a long-played game (every key of the game, the remote
// configuration cache), taken between frames: the online backup copies it in one step.
void BM_SaveBackup(benchmark::State& state) {
    TempDir dir;
    platform::SqliteStore store(dir.path() / "saved-state.db");
    store.SetString("CACHED_CONFIG", std::string(2000, 'c'));
    for (int i = 0; i < 20; ++i) store.SetFloat("key" + std::to_string(i), 1.5f * i);
    platform::SaveBackups backups(dir.path() / "backups", 5);
    int second = 0;
    for (auto _ : state) {
        backups.Take(store, {2026, 12, 24, 10, second / 60 % 60, second % 60});
        ++second;
    }
}

}  // namespace

BENCHMARK(BM_KillSafe_SqliteWalNormal)->UseRealTime();
BENCHMARK(BM_KillSafe_JsonRename)->UseRealTime();
BENCHMARK(BM_KillSafe_BarePwrite)->UseRealTime();
BENCHMARK(BM_PowerSafe_SqliteWalFull)->UseRealTime();
BENCHMARK(BM_PowerSafe_JsonFsyncRenameFsyncFolder)->UseRealTime();
BENCHMARK(BM_PowerSafe_BareFdatasync)->UseRealTime();
BENCHMARK(BM_SqliteRead)->UseRealTime();
BENCHMARK(BM_SqliteUnchangedWrite)->UseRealTime();
BENCHMARK(BM_SaveBackup)->UseRealTime();

BENCHMARK_MAIN();
