#include <gtest/gtest.h>

#include <cstdlib>

#include "lifting/PlayerController.h"
#include "platform/core/Input.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlPointerInput.h"
#include "platform/sdl/SdlSession.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"

namespace {

using platform::Vec2;

bool UseDummyVideo() {
    return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;
}

// The gameplay scene fed by SDL's own event queue, as the window feeds it: events are pushed
// into SDL, polled back and handed to the pointer input, then a frame runs.
class SdlPointerInputTest : public ::testing::Test {
  protected:
    SdlPointerInputTest() {
        store.SetFloat("strengthToLift", 10.0f);
        world.Start();
        world.driver.RunSeconds(0.5);
    }

    // Every queued SDL event through the pointer input, then one frame.
    void Deliver() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            pointer.Handle(event, world.engine.input(), world.engine.screen());
        world.driver.RunFrames(1);
    }
    // A finger's place is its share of the screen.
    void Finger(Uint32 type, SDL_FingerID id, Vec2 pixel) const {
        const Vec2 share = pixel / world.engine.screen().size();
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = share.x;
        event.tfinger.y = share.y;
        SDL_PushEvent(&event);
    }
    static void Mouse(Uint32 type, Vec2 pixel, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(pixel.x);
        event.button.y = static_cast<int>(pixel.y);
        SDL_PushEvent(&event);
    }
    void FingerTap(Vec2 pixel, SDL_FingerID id = 7) {
        Finger(SDL_FINGERDOWN, id, pixel);
        Deliver();
        Finger(SDL_FINGERUP, id, pixel);
        Deliver();
        world.driver.RunSeconds(0.2);  // past the lift gate
    }
    float strength() const { return world.player().currentStrength; }

    static constexpr Vec2 kWorld{202.0f, 300.0f};  // screen pixels, from the top left
    static constexpr Vec2 kSell{114.0f, 620.0f};

    bool dummyVideo_ = UseDummyVideo();
    platform::SdlSession sdl{SDL_INIT_VIDEO};
    platform::MemoryStore store;
    GameWorld world{store};
    platform::SdlPointerInput pointer;
};

TEST_F(SdlPointerInputTest, AFingerTapLiftsAndPressesButtonsAsAClickDoes) {
    const float before = strength();
    FingerTap(kWorld);
    EXPECT_FLOAT_EQ(strength() - before, 10.0f);

    Mouse(SDL_MOUSEBUTTONDOWN, kWorld);
    Deliver();
    Mouse(SDL_MOUSEBUTTONUP, kWorld);
    Deliver();
    EXPECT_FLOAT_EQ(strength() - before, 20.0f);

    const float held = strength();
    FingerTap(kSell);
    EXPECT_FLOAT_EQ(world.player().money, held);
    EXPECT_FLOAT_EQ(strength(), 0.0f);
}

// On a tall phone SELL stays at the bottom: a finger there sells, one where it stood on the
// 405x720 screen lifts.
TEST_F(SdlPointerInputTest, AFingerOnATallScreenFindsTheButtonsAtItsBottom) {
    world.engine.screen().Resize({405.0f, 900.0f});
    world.driver.RunFrames(1);
    const float before = strength();
    FingerTap(kSell);
    EXPECT_FLOAT_EQ(strength() - before, 10.0f);
    EXPECT_FLOAT_EQ(world.player().money, 0.0f);

    const float held = strength();
    FingerTap({kSell.x, kSell.y + 180.0f});
    EXPECT_FLOAT_EQ(world.player().money, held);
    EXPECT_FLOAT_EQ(strength(), 0.0f);
}

TEST_F(SdlPointerInputTest, TheMouseSdlMakesUpFromATouchAndASecondFingerAreIgnored) {
    const float before = strength();
    Finger(SDL_FINGERDOWN, 1, kWorld);
    Mouse(SDL_MOUSEBUTTONDOWN, kWorld, SDL_TOUCH_MOUSEID);
    Deliver();
    Finger(SDL_FINGERDOWN, 2, kSell);  // a second finger while the first is down
    Deliver();
    Finger(SDL_FINGERUP, 2, kSell);
    Finger(SDL_FINGERUP, 1, kWorld);
    Mouse(SDL_MOUSEBUTTONUP, kWorld, SDL_TOUCH_MOUSEID);
    Deliver();
    EXPECT_FLOAT_EQ(strength() - before, 10.0f);  // one lift, no sale
    EXPECT_FLOAT_EQ(world.player().money, 0.0f);
}

TEST_F(SdlPointerInputTest, AFingerDragMovesThePointerWhileHeld) {
    Finger(SDL_FINGERDOWN, 3, {200.0f, 300.0f});
    Deliver();
    SDL_Event move{};
    move.type = SDL_FINGERMOTION;
    move.tfinger.fingerId = 3;
    move.tfinger.x = 200.0f / 405.0f;
    move.tfinger.y = 360.0f / 720.0f;
    SDL_PushEvent(&move);
    Deliver();
    const platform::Input& input = world.engine.input();
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_NEAR(input.mousePosition().y, 360.0f, 0.01f);  // interface pixels, from the bottom
    Finger(SDL_FINGERUP, 3, {200.0f, 360.0f});
    Deliver();
    EXPECT_FALSE(input.GetMouseButton());
}

}  // namespace
