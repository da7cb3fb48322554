#pragma once

namespace platform {
class Engine;
}

class GameManager;
class PlayerController;
class SceneValues;

// The interface over the world: strength and money counters, the height, the weight ladder,
// the sell buttons and the two effect pools. It fills the player's and the game manager's
// interface references.
void BuildMainScreen(platform::Engine& engine, PlayerController& player, GameManager& gameManager,
                     const SceneValues& values);
