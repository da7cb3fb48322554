#pragma once

#include "simulator/ModelPlayer.h"

class PlayerController;

// What a player of the gameplay scene can see of their progress, read from the running game.
struct GameReading {
    ShopState shop;
    float heightFt = 0.0f;
    float highScoreFt = 0.0f;
    float switchEnvMinHgt = 0.0f;
    float switchEnvMaxHgt = 0.0f;

    static GameReading Of(const PlayerController& player);
};
