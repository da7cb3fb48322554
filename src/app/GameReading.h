#pragma once

#include <optional>

#include "app/ModelPlayer.h"

namespace platform {
class Engine;
}

// What a player of the gameplay scene can see of their progress, read from the running game.
struct GameReading {
    ShopState shop;
    float heightFt = 0.0f;
    float highScoreFt = 0.0f;
    float switchEnvMinHgt = 0.0f;
    float switchEnvMaxHgt = 0.0f;

    // None while the gameplay scene is not up (the loading scene).
    static std::optional<GameReading> Read(platform::Engine& engine);
};
