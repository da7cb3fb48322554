#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {
class GameObject;
struct RectTransform;
}  // namespace platform

class GameManager;
class PlayerController;

// A hand bobbing at SELL while no money is saved and the unsold strength would already pay for
// the next weight: the moment a new player learns what selling is for. It follows the game's
// state and saves nothing; it is drawn only, so a tap on it reaches SELL.
class SellHint : public platform::Component {
  public:
    PlayerController* player = nullptr;    // scene
    GameManager* gameManager = nullptr;    // scene
    platform::GameObject* hand = nullptr;  // scene: shown while the hint applies

    void Start() override;
    void Update() override;

    // Whether the hint applies now.
    [[nodiscard]] bool Applies() const;

  private:
    platform::Vec2 handHome_;
};
