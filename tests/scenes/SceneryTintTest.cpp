/*
 * Checks that scenery colours follow the sky material's exposure one frame after it changes. The
 * fixture ties a SceneryTint to its own sky and starts at exposure 1, where the ground shows its
 * own colour.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/world/Material.h"
#include "platform/world/Shape.h"
#include "scenes/SceneryTint.h"
#include "support/GameWorld.h"

namespace {

// A patch of ground under a sky, tinted by the sky's exposure.
class SceneryTintTest : public ::testing::Test {
  protected:
    SceneryTintTest() {
        world.Boot([this](platform::Engine& e) {
            platform::GameObject& scenery = e.CreateObject("Scenery");
            ground = &scenery.AddChild("Ground").AddComponent<platform::Shape>();
            ground->color = {0.5f, 0.8f, 0.4f, 1.0f};
            scenery.AddComponent<SceneryTint>().sky = &sky;
        });
        sky.SetFloat("_Exposure", 1.0f);
        world.Start();
    }

    // Declared before the world so that it is destroyed after it; the tint component holds a
    // pointer to this material.
    platform::Material sky;
    GameWorld world;
    platform::Shape* ground = nullptr;
};

}  // namespace

TEST_F(SceneryTintTest, TheGroundFollowsTheSkysExposureFromTheNextFrame) {
    EXPECT_EQ(ground->color, (platform::Color{0.5f, 0.8f, 0.4f, 1.0f}));

    sky.SetFloat("_Exposure", 0.0f);  // full night: 30% of the light, blue a little more
    world.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(ground->color.r, 0.15f);
    EXPECT_FLOAT_EQ(ground->color.g, 0.24f);
    EXPECT_FLOAT_EQ(ground->color.b, 0.4f * 0.3f * 1.15f);
    EXPECT_EQ(ground->color.a, 1.0f);

    // Several dark frames come first, so a tint that multiplied the already darkened colour each
    // frame could not return to the exact daylight colour.
    world.driver.RunFrames(5);
    sky.SetFloat("_Exposure", 1.0f);
    world.driver.RunFrames(1);
    EXPECT_EQ(ground->color, (platform::Color{0.5f, 0.8f, 0.4f, 1.0f}));
}
