#pragma once

namespace platform {
class GameObject;
}

class GameManager;

// The main screen's bag button, and the bag it opens: a panel over the game with a tab for the
// weights and one for the hats, each page a detail panel over a scrolling grid of cells.
void BuildBagButton(platform::GameObject& canvas, GameManager& gameManager);
void BuildBagScreen(platform::GameObject& canvas, GameManager& gameManager);
