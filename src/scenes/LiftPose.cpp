/*
 * Turns the animator's last trigger into a two-segment arm pose. Each frame Update moves one raise
 * per arm, between 0 and 1, at the pace of the current lift, and Place turns a raise into joint
 * angles and chains shoulder, elbow and hand from them. An arm is placed again only when its raise
 * has changed.
 */
#include "scenes/LiftPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/world/Animator.h"

namespace {

using platform::Vec3;

constexpr Vec3 kShoulder{0.3f, 1.38f, -0.02f};
constexpr float kUpperLength = 0.34f;
constexpr float kForeLength = 0.3f;
// Angles from straight down, turned outwards, at rest and pressed overhead.
constexpr float kUpperRest = 25.0f, kUpperRaised = 140.0f;
constexpr float kForeRest = 145.0f, kForeRaised = 178.0f;
// Parts of the lift spent pressing up; the rest of it lowers the weight.
constexpr float kPressShare = 0.4f;

// 0 degrees points straight down, 90 straight out to the arm's side and 180 straight up.
Vec3 Along(float side, float degrees, float length) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {side * std::sin(r) * length, -std::cos(r) * length, 0.0f};
}

// The part sits by its middle, halfway between the joints; turning it by side * degrees gives the
// same direction as Along.
void Segment(platform::Transform& part, Vec3 from, Vec3 to, float side, float degrees) {
    part.SetLocalPosition((from + to) * 0.5f);
    part.SetLocalEulerAngles({0.0f, 0.0f, side * degrees});
}

// Moves the raise towards the lift's phase: up while the weight is pressed, down after, never
// jumping back when a new lift starts before the last one ended.
float Follow(float raise, double since, float lift, float delta) {
    // For a lift of 1 second the raise climbs at 2.5 per second for 0.4 seconds, then falls at
    // about 1.67 per second for 0.6. A negative since counts as lowering.
    const bool pressing = since >= 0.0 && since < lift * kPressShare;
    const float rate = pressing ? 1.0f / (lift * kPressShare) : -1.0f / (lift * (1 - kPressShare));
    return std::clamp(raise + rate * delta, 0.0f, 1.0f);
}

}  // namespace

void LiftPose::Place(const Arm& arm, float raise) {
    // Easing here leaves the stored raise linear, so Follow's timing holds: 0.25 eases to about
    // 0.16, while 0.5 stays 0.5 and gives an upper angle of 82.5 degrees.
    const float eased = raise * raise * (3.0f - 2.0f * raise);
    const float upper = kUpperRest + (kUpperRaised - kUpperRest) * eased;
    const float fore = kForeRest + (kForeRaised - kForeRest) * eased;
    const Vec3 shoulder{arm.side * kShoulder.x, kShoulder.y, kShoulder.z};
    const Vec3 elbow = shoulder + Along(arm.side, upper, kUpperLength);
    const Vec3 hand = elbow + Along(arm.side, fore, kForeLength);
    Segment(*arm.upper, shoulder, elbow, arm.side, upper);
    Segment(*arm.fore, elbow, hand, arm.side, fore);
    arm.hand->SetLocalPosition({hand.x, hand.y, -0.1f});
    arm.weight->SetLocalPosition({hand.x, hand.y, -0.06f});
}

void LiftPose::Update() {
    const auto* animator = gameObject().GetComponent<platform::Animator>();
    if (!animator) return;
    // The pointer is compared too, because another animator could show the same change count.
    if (animator != readFrom_ || animator->changes() != readChanges_) {
        readFrom_ = animator;
        readChanges_ = animator->changes();
        // The floor keeps the division below finite when the multiplier is zero or negative.
        speed_ = std::max(animator->GetFloat("Speed_Multiplier", 1.0f), 0.01f);
        both_ = animator->lastTrigger() == "TwoHand";
    }
    const float lift = liftSeconds / speed_;
    const double since = engine().clock().time() - animator->lastTriggerTime();
    const float delta = engine().clock().deltaTime();
    const bool both = both_;

    rightRaise_ = Follow(rightRaise_, since, lift, delta);
    // With a one-armed lift, -1 lowers the left arm from wherever it is.
    leftRaise_ = Follow(leftRaise_, both ? since : -1.0, lift, delta);
    auto place = [](const Arm& arm, float raise, float& placed) {
        // Exact comparison works because the clamp in Follow holds a resting arm at exactly 0; the
        // initial -1 lies outside the range, so the first frame places both arms.
        if (raise == placed) return;
        placed = raise;
        Place(arm, raise);
    };
    place(right, rightRaise_, rightPlaced_);
    place(left, leftRaise_, leftPlaced_);
}
