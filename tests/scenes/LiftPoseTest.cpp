/*
 * Compares hand heights on bare rigs, frame by frame, to check how a lift follows its animator.
 * Rig builds an animator, a pose and two arms during Boot, the fixture starts the world, and a
 * test then sets triggers, runs frames and reads the hands through Lifter. In the speed test the
 * first rig is the control for the second.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/world/Animator.h"
#include "scenes/LiftPose.h"
#include "support/GameWorld.h"

namespace {

using platform::GameObject;

// A body with an animator and a posed pair of arms.
struct Lifter {
    platform::Animator* animator = nullptr;
    LiftPose* pose = nullptr;

    [[nodiscard]] float RightHandY() const { return pose->right.hand->localPosition().y; }
    [[nodiscard]] float LeftHandY() const { return pose->left.hand->localPosition().y; }
};

Lifter Rig(platform::Engine& engine, const char* name) {
    GameObject& body = engine.CreateObject(name);
    Lifter lifter;
    lifter.animator = &body.AddComponent<platform::Animator>();
    lifter.animator->SetFloat("Speed_Multiplier", 1.0f);
    lifter.pose = &body.AddComponent<LiftPose>();
    for (LiftPose::Arm* arm : {&lifter.pose->right, &lifter.pose->left}) {
        arm->upper = &body.AddChild("Upper").transform();
        arm->fore = &body.AddChild("Fore").transform();
        arm->hand = &body.AddChild("Hand").transform();
        arm->weight = &body.AddChild("Weight").transform();
    }
    // Only the left arm's side is set; the right arm keeps the default of LiftPose.
    lifter.pose->left.side = 1.0f;
    return lifter;
}

// Two lifters side by side, at rest after their first frame.
class LiftPoseTest : public ::testing::Test {
  protected:
    LiftPoseTest() {
        world.Boot([this](platform::Engine& e) {
            first = Rig(e, "First");
            second = Rig(e, "Second");
        });
        world.Start();
    }

    GameWorld world;
    Lifter first;
    Lifter second;
};

}  // namespace

TEST_F(LiftPoseTest, ASpeedSetDuringALiftChangesTheRestOfIt) {
    first.animator->SetTrigger("Action");
    second.animator->SetTrigger("Action");
    world.driver.RunFrames(3);
    // Equal triggers and frames must give exactly equal heights, or the later difference could not
    // be put down to the speed alone.
    ASSERT_EQ(first.RightHandY(), second.RightHandY());
    const float rest = first.LeftHandY();

    second.animator->SetFloat("Speed_Multiplier", 2.0f);
    world.driver.RunFrames(1);
    EXPECT_GT(second.RightHandY(), first.RightHandY());
    EXPECT_EQ(first.LeftHandY(), rest);  // one hand lifts
}

TEST_F(LiftPoseTest, ATwoHandLiftAfterAOneHandLiftRaisesBothArms) {
    first.animator->SetTrigger("Action");
    // Two seconds let the one-hand lift end; the assertion below confirms the right hand is level
    // with the left again before the next trigger.
    world.driver.RunSeconds(2.0);
    const float rest = first.LeftHandY();
    ASSERT_EQ(first.RightHandY(), rest);

    first.animator->SetTrigger("TwoHand");
    world.driver.RunFrames(3);
    EXPECT_GT(first.LeftHandY(), rest);
    EXPECT_EQ(first.LeftHandY(), first.RightHandY());
}
