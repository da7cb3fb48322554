#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

// The `skylift` command's flags.
struct AppOptions {
    enum class Mode { Window, Headless, Screenshot, Export, Import, Simulate };

    bool headless = false;
    double seconds = 60.0;
    double tapsPerSecond = 0.0;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    double at = 2.0;
    std::optional<std::filesystem::path> dataDir;
    std::string locale;  // empty: from the environment
    std::optional<std::uint32_t> seed;
    std::optional<double> adsFill;
    std::optional<double> awayMinutes;
    // The window's or the screenshot's pixels; the game's screen takes their shape.
    int screenWidth = 405;
    int screenHeight = 720;
    // Settings by their own names, over the files' and the environment's (a page's address
    // gives them). Not flags.
    std::vector<std::pair<std::string, std::string>> settings;
    // The saved state to a JSON document, or from one.
    std::optional<std::filesystem::path> exportFile;
    std::optional<std::filesystem::path> importFile;
    // The balance simulator's flags.
    bool simulate = false;
    int days = 30;
    std::string player = "all";
    std::filesystem::path out = "simulation";
    // A balance sweep: "LIST.FIELD=FACTOR,FACTOR,…"; empty for none.
    std::string vary;
    bool quiet = false;
    // Where the clock of a run without a window starts; now unless set (the simulator keeps one
    // calendar across its app starts). Not a flag.
    std::optional<std::chrono::system_clock::time_point> clockStart;

    [[nodiscard]] Mode mode() const;
    // Runs without a window: a headless run, a screenshot, an export or an import.
    [[nodiscard]] bool offscreen() const { return mode() != Mode::Window; }
    void Declare(CLI::App& app);
};
