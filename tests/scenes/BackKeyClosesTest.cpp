/*
 * Checks how panels are closed in the gameplay scene, by the back key and by their close buttons.
 * The key is queued as input and handled in the next frame, so each press runs one frame before
 * the panels are looked at. The close buttons are compared with one another and not with fixed
 * values, so a new look passes as long as all share it.
 */
#include <gtest/gtest.h>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "shell/GameManager.h"
#include "support/GameWorldTest.h"

namespace {

class BackKeyClosesTest : public GameWorldTest {
  protected:
    platform::GameObject& Find(std::string_view name) const {
        return *world->engine.activeScene()->Find(name);
    }
    void PressBack() {
        world->engine.input().QueueBack();
        world->driver.RunFrames(1);
    }
};

// The top panel goes first and only it; with no panel up the key does nothing.
TEST_F(BackKeyClosesTest, TheBackKeyClosesThePanelOnTop) {
    Start();
    platform::GameObject& settings = Find("Settings Panel");
    platform::GameObject& bag = *gameManager().bagScreen;
    // A press with nothing open must neither open a panel nor disturb the scene.
    PressBack();
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_FALSE(bag.activeSelf());

    // Settings is switched on first and the bag is opened over it, so two presses must close them
    // in the reverse order.
    settings.SetActive(true);
    world->PressButton("Bag Button");
    world->driver.RunFrames(1);
    ASSERT_TRUE(bag.activeSelf());
    PressBack();
    EXPECT_FALSE(bag.activeSelf());
    EXPECT_TRUE(settings.activeSelf());
    PressBack();
    EXPECT_FALSE(settings.activeSelf());
}

// Every panel closes with the same button: a red disc with a cross on its card's corner.
TEST_F(BackKeyClosesTest, EveryPanelHasTheSameCloseButton) {
    Start();
    const platform::GameObject* panels[] = {&Find("Settings Panel"), gameManager().upgradeScreen,
                                            gameManager().bagScreen};
    // The first panel's button becomes the model for the others, so a failure may mean that either
    // of the two compared has changed.
    const platform::GameObject* first = nullptr;
    for (const platform::GameObject* panel : panels) {
        const platform::GameObject* close = panel->FindDescendant("Close");
        // Stops the test here, since the comparisons below would use the null pointer.
        ASSERT_NE(close, nullptr);
        if (!first) {
            first = close;
            continue;
        }
        const auto& a = *first->GetComponent<platform::Image>();
        const auto& b = *close->GetComponent<platform::Image>();
        EXPECT_EQ(a.color, b.color);
        EXPECT_EQ(a.shape, b.shape);
        // Size and offset are compared as well as color and shape, so a button that looks right
        // but sits elsewhere on its card still fails.
        EXPECT_EQ(first->transform().rect()->sizeDelta(), close->transform().rect()->sizeDelta());
        EXPECT_EQ(first->transform().rect()->anchoredPosition(),
                  close->transform().rect()->anchoredPosition());
    }
}

}  // namespace
