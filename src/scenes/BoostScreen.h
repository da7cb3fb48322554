#pragma once

#include <vector>

#include "scenes/SceneValues.h"

namespace platform {
class GameObject;
}

class GameManager;
class PlayerController;

// The timed boosts on the main screen: the boost buttons and the container of countdown items
// in the left column, and the three offer cards of the rotation, hidden until their turn. It
// fills the player's countdown references and the game manager's popups and sliders.
void BuildBoostScreen(platform::GameObject& canvas, PlayerController& player,
                      GameManager& gameManager,
                      const std::vector<SceneValues::BoostOption>& options);
