#pragma once

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}

class PlayerController;

// A boost button on the main screen: its first child is the button, shown firstDelay seconds
// after start-up; a tap hides it, asks for the boost's rewarded ad and brings the button back
// otherDelay seconds later whatever the ad's outcome. Fields marked "scene" are set by the scene
// builder.
class BoostOption : public platform::Component {
  public:
    float duration = 0.0f;    // scene: seconds of the boost this button grants
    float firstDelay = 0.0f;  // scene
    float otherDelay = 0.0f;  // scene
    platform::GameObject* mainObj = nullptr;
    PlayerController* playerControllerScript = nullptr;
    int _boostType = 0;

    void Start() override;

    // The button's handler, with the boost type it offers.
    void Click(int type);
    void ClickCallBack(bool success);

  private:
    platform::Routine Show(float delay);
};
