#pragma once

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class PlayerController;

// Stands in for the boosted-sell button while it is away after a boosted sale: a greyed card
// with the seconds until the next offer, counted on the game clock. The button itself stays
// hidden; the card shows exactly while it is.
class SellingOfferWait : public platform::Component {
  public:
    PlayerController* player = nullptr;
    platform::GameObject* card = nullptr;  // a child, shown while the button is away
    platform::Text* label = nullptr;

    void Update() override;

  private:
    double awaySince_ = 0.0;
    int shownSeconds_ = -1;
};
