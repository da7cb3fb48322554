#pragma once

namespace platform {
class GameObject;
}

class GameManager;
struct UpgradeDataSO;

// The main screen's upgrade button with its badge of affordable upgrades, and the upgrade
// screen it opens: a panel over the game with one row per stat and a close button.
void BuildUpgradeButton(platform::GameObject& canvas, GameManager& gameManager);
void BuildUpgradeScreen(platform::GameObject& canvas, GameManager& gameManager,
                        const UpgradeDataSO& upgrades);
