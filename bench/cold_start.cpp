// Cold start: the whole `skylift --headless --seconds 0.02` process, from exec to exit, on a new
// data folder (the save is created) and on one that already holds a save. Twenty starts of
// each, interleaved; prints the minimum, median and maximum in milliseconds. The skylift binary
// is the one beside this program unless the first argument names another.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ServicesTestSupport.h"

extern char** environ;

namespace {

constexpr int kStarts = 20;

// Runs the game once on `dataDir` with its output thrown away; returns the wall milliseconds.
double TimedStart(const std::string& skylift, const std::filesystem::path& dataDir) {
    std::vector<std::string> words = {skylift,      "--headless",     "--seconds", "0.02",
                                      "--data-dir", dataDir.string(), "--locale",  "en-US"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, skylift.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + skylift);
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(skylift + " did not exit cleanly");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void Print(const char* label, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-14s min %6.1f ms   median %6.1f ms   max %6.1f ms   (%zu starts)\n", label,
                ms.front(), ms[ms.size() / 2], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string skylift =
        argc > 1
            ? argv[1]
            : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skylift").string();
    try {
        const platform::services_test::TempDir existing;
        TimedStart(skylift, existing.path());  // the save this folder then holds
        std::vector<double> fresh, saved;
        for (int i = 0; i < kStarts; ++i) {
            const platform::services_test::TempDir empty;
            fresh.push_back(TimedStart(skylift, empty.path()));
            saved.push_back(TimedStart(skylift, existing.path()));
        }
        Print("new save", fresh);
        Print("existing save", saved);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cold_start: %s\n", error.what());
        return 1;
    }
    return 0;
}
