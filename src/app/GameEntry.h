#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

// What the command runs: the scenes it registers, the one it opens on, and the lines a headless
// run adds to its summary.
struct GameEntry {
    using SummaryLines = std::function<std::vector<std::string>(platform::Engine&)>;

    std::function<void(platform::Engine&)> registerScenes;
    std::string firstScene;
    SummaryLines summary;

    // The game.
    static GameEntry Skylift();
};
