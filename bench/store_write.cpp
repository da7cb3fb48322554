// One saved-state write, three ways:
//  * SqliteStore as the game configures it (WAL, synchronous NORMAL): durable across process
//    death when the call returns;
//  * SqliteStore with synchronous FULL: also syncs the WAL, durable across power loss;
//  * the usual alternative, rewriting a whole JSON save file of about 20 keys: write a temporary
//    file, fsync it, rename it over the old one (and, in the second variant, fsync the directory
//    so the rename itself is durable).
// Files go to a fresh directory under $TMPDIR (default /tmp); put it on the disk you care about.
// Times are wall-clock (UseRealTime): an fsync waits for the device, not the CPU.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/SqliteStore.h"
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

void BM_SqliteWrite_WalNormal(benchmark::State& state) {
    SqliteWrite(state, platform::SqliteStore::Synchronous::Normal);
}
void BM_SqliteWrite_WalFull(benchmark::State& state) {
    SqliteWrite(state, platform::SqliteStore::Synchronous::Full);
}

void JsonRewrite(benchmark::State& state, bool syncDirectory) {
    TempDir dir;
    const auto file = dir.path() / "save.json";
    const auto temporary = dir.path() / "save.json.tmp";
    nlohmann::json save = TypicalSave();
    const int dirFd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    double money = 0.0;
    for (auto _ : state) {
        save["money"] = money;
        money += 1.0;
        const std::string text = save.dump();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporary.c_str(), file.c_str()) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        if (syncDirectory && ::fsync(dirFd) != 0) {
            state.SkipWithError("directory fsync failed");
            break;
        }
    }
    ::close(dirFd);
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = static_cast<double>(save.dump().size());
}

void BM_JsonRewrite_FsyncRename(benchmark::State& state) {
    JsonRewrite(state, false);
}
void BM_JsonRewrite_FsyncRenameFsyncDir(benchmark::State& state) {
    JsonRewrite(state, true);
}

// For scale: a read of the same store.
void BM_SqliteRead(benchmark::State& state) {
    TempDir dir;
    platform::SqliteStore store(dir.path() / "saved-state.db");
    store.SetFloat("money", 1.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetFloat("money"));
    }
}

}  // namespace

BENCHMARK(BM_SqliteWrite_WalNormal)->UseRealTime();
BENCHMARK(BM_SqliteWrite_WalFull)->UseRealTime();
BENCHMARK(BM_JsonRewrite_FsyncRename)->UseRealTime();
BENCHMARK(BM_JsonRewrite_FsyncRenameFsyncDir)->UseRealTime();
BENCHMARK(BM_SqliteRead)->UseRealTime();

BENCHMARK_MAIN();
