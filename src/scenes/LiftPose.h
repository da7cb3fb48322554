#pragma once

#include <cstdint>

#include "lifting/PlayerController.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

// Poses the character's arms every frame. At rest both arms are bent with the hands at chest
// height; on each lift (the animator's "Action" trigger, or "TwoHand" for both arms) the lifting
// arm presses its weight overhead and lowers it again over the lift's time, which the
// animator's "Speed_Multiplier" shortens. It only moves drawn parts: the lift is the
// controller's.
class LiftPose : public platform::Component {
  public:
    struct Arm {
        platform::Transform* upper = nullptr;
        platform::Transform* fore = nullptr;
        platform::Transform* hand = nullptr;
        // The hand's weight anchor, which the equipped weight model hangs from.
        platform::Transform* weight = nullptr;
        // -1 for the right arm (on the viewer's left), +1 for the left.
        float side = -1.0f;
    };

    Arm right;
    Arm left;
    // The controller's lift time at speed 1.
    float liftSeconds = PlayerController::kLiftSeconds;

    void Update() override;

    // Puts the arm between its rest (0) and pressed overhead (1).
    static void Place(const Arm& arm, float raise);

  private:
    float rightRaise_ = 0.0f;
    float leftRaise_ = 0.0f;
    // The raises the arms were last placed at: an arm at rest is not placed again every frame.
    float rightPlaced_ = -1.0f;
    float leftPlaced_ = -1.0f;
    // What the animator said when it last changed: its speed and whether both arms lift.
    const platform::Animator* readFrom_ = nullptr;
    std::uint64_t readChanges_ = 0;
    float speed_ = 1.0f;
    bool both_ = false;
};
