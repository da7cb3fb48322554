#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/store/StoreWatch.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class GameManager;
class PlayerController;
struct WeightDataSO;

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
    [[nodiscard]] bool Applies();

  private:
    platform::Vec2 handHome_;
    // What the hint asks each frame, derived again only when its inputs change: the saved
    // money (watched), and the price of the first weight not owned, from the owned list and the
    // catalog it was found in (none: every weight is owned).
    platform::StoreWatch moneyWatch_{{"money"}};
    float savedMoney_ = 0.0f;
    const WeightDataSO* pricedWith_ = nullptr;
    std::string pricedOwned_;
    std::optional<float> nextPrice_;
};
