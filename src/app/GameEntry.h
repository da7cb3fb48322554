#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class PictureBook;
struct Services;
}  // namespace platform
struct Catalogs;

// What the command runs: the scenes it registers, the one it opens on, the pictures its images
// name, and the lines a headless run adds to its summary.
struct GameEntry {
    using SummaryLines = std::function<std::vector<std::string>(platform::Engine&)>;
    struct PlayerNumbers {
        double strength = 0.0;
        double money = 0.0;
    };
    // None before the player's first update.
    using Numbers = std::function<std::optional<PlayerNumbers>(platform::Engine&)>;
    using Backdate = std::function<void(const platform::Services&, double secondsAgo)>;

    std::function<void(platform::Engine&)> registerScenes;
    std::string firstScene;
    const platform::PictureBook* pictures = nullptr;
    SummaryLines summary;
    // Saves the game's quit stamp that many seconds before now, before the game starts, as if
    // the player had been away that long.
    Backdate backdateQuit;
    // The player's strength and money, for a page's scripts.
    Numbers playerNumbers;

    // The game, on the shipped catalogs or on the given ones (which outlive every engine).
    static GameEntry Skylift();
    static GameEntry Skylift(const Catalogs& catalogs);
};
