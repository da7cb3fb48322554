#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindowApp.h"
#include "scenes/GamePictures.h"
#include "shell/GameManager.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"

namespace {

bool UseDummyVideo() {
    return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;
}

// The gameplay scene in a window on SDL's dummy video driver, fed by SDL's own event queue:
// each step takes the queued events, runs a frame and draws it, as the player's window does.
class SdlWindowAppTest : public ::testing::Test {
  protected:
    SdlWindowAppTest() { world.Start(); }

    static void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    bool dummyVideo_ = UseDummyVideo();
    platform::SdlSession sdl{SDL_INIT_VIDEO};
    platform::MemoryStore store;
    GameWorld world{store};
    platform::SdlWindowApp window{GamePictures()};
};

// Escape (and a phone's back key) closes the panel on top, one a press; other keys do nothing.
TEST_F(SdlWindowAppTest, EscapeAndTheBackKeyCloseThePanelOnTop) {
    platform::GameObject& bag = *world.gameManager().bagScreen;
    platform::GameObject& upgrades = *world.gameManager().upgradeScreen;
    world.PressButton("Bag Button");
    world.driver.RunFrames(1);
    upgrades.SetActive(true);  // under the bag
    ASSERT_TRUE(bag.activeSelf());

    Key(SDLK_SPACE);
    ASSERT_TRUE(window.Step(world.engine));
    EXPECT_TRUE(bag.activeSelf());

    Key(SDLK_ESCAPE);
    ASSERT_TRUE(window.Step(world.engine));
    EXPECT_FALSE(bag.activeSelf());
    EXPECT_TRUE(upgrades.activeSelf());

    Key(SDLK_AC_BACK);
    ASSERT_TRUE(window.Step(world.engine));
    EXPECT_FALSE(upgrades.activeSelf());
}

}  // namespace
