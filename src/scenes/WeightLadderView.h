#pragma once

namespace platform {
class GameObject;
}

class GameManager;

// The weight ladder's row on the main screen and its three cell templates; the game manager
// fills the row.
void BuildWeightLadder(platform::GameObject& canvas, GameManager& gameManager);
