#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "scenes/FirstTimeHint.h"
#include "support/GameWorldTest.h"

namespace {

class FirstTimeHintTest : public GameWorldTest {
  protected:
    platform::GameObject& Hint() const {
        return *world->engine.activeScene()->Find("First Time Hint");
    }
    // A tap right on the hand, which is only drawn.
    void TapTheHand() {
        const platform::Vec3 at = Hint().FindDescendant("Hand")->transform().position();
        world->driver.Tap({at.x, at.y});
    }
};

TEST_F(FirstTimeHintTest, ANewPlayerSeesItUntilTheirThirdTapAndNeverAgain) {
    Start();
    EXPECT_TRUE(Hint().activeSelf());
    world->driver.RunSeconds(10.0);  // automatic lifts do not count
    EXPECT_GT(player().currentStrength, 0.0f);
    EXPECT_TRUE(Hint().activeSelf());

    const float before = player().currentStrength;
    for (int tap = 0; tap < 2; ++tap) {
        TapTheHand();
        world->driver.RunSeconds(0.2);
    }
    EXPECT_GT(player().currentStrength, before);  // a tap on the hint is a lift
    EXPECT_TRUE(Hint().activeSelf());
    EXPECT_FALSE(store.HasKey("tutorialDone"));
    world->TapWorld();
    EXPECT_FALSE(Hint().activeSelf());
    EXPECT_EQ(store.GetInt("tutorialDone"), 1);

    Start();  // the next launch
    EXPECT_FALSE(Hint().activeSelf());
}

TEST_F(FirstTimeHintTest, TapsOnTheInterfaceDoNotCount) {
    Start();
    for (int tap = 0; tap < 3; ++tap) {  // inside the sell button, whose pivot is its corner
        const platform::Vec3 sell =
            world->engine.activeScene()->Find("Sell")->transform().position();
        world->driver.Tap({sell.x + 20.0f, sell.y + 20.0f});
        world->driver.RunSeconds(0.2);
    }
    EXPECT_TRUE(Hint().activeSelf());
}

}  // namespace
