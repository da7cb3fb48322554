#include <gtest/gtest.h>

#include <string>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "support/GameWorldTest.h"

namespace {

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Elements of the main screen that would hide each other if they met.
class MainScreenLayoutTest : public GameWorldTest {
  protected:
    Box BoxOf(std::string_view name) const {
        const platform::GameObject& object = *world->engine.activeScene()->Find(name);
        const platform::RectTransform& rect = *object.transform().rect();
        const platform::Vec3 pivot = object.transform().position();
        const float left = pivot.x - rect.pivot().x * rect.sizeDelta().x;
        const float bottom = pivot.y - rect.pivot().y * rect.sizeDelta().y;
        return {left, bottom, left + rect.sizeDelta().x, bottom + rect.sizeDelta().y};
    }
};

// The offer cards keep to the left edge below the boost countdowns: clear of the counters, the
// right column, the height and the middle of the screen, where the character's face and the
// high-score tag are.
TEST_F(MainScreenLayoutTest, OfferCardsCoverNoCounterButtonOrTheMiddle) {
    Start();
    world->driver.RunFrames(1);
    const Box middle{150.0f, 720.0f - 310.0f, 405.0f, 720.0f};  // the face and above
    for (const char* card : {"Auto click Offer", "Double hand Offer", "X5 auto click Offer"}) {
        SCOPED_TRACE(card);
        const Box offer = BoxOf(card);
        for (const char* other : {"Strength", "Money", "Height", "Boosts", "Upgrade Button",
                                  "Bag Button", "Settings", "Weights", "Sell"}) {
            EXPECT_FALSE(offer.Overlaps(BoxOf(other))) << other;
        }
        EXPECT_FALSE(offer.Overlaps(middle));
        EXPECT_GE(offer.left, 0.0f);
    }
}

// The high-score tag keeps the upper right, from under the counters to above the character's
// shoulders, wherever the marker stands; the right column's buttons stay below it.
TEST_F(MainScreenLayoutTest, TheRightColumnLeavesTheUpperRightToTheHighScoreTag) {
    Start();
    world->driver.RunFrames(1);
    const Box tagRoom{270.0f, 720.0f - 240.0f, 405.0f, 720.0f - 60.0f};
    for (const char* button : {"Upgrade Button", "Bag Button", "Settings"}) {
        EXPECT_FALSE(BoxOf(button).Overlaps(tagRoom)) << button;
    }
}

// The services' notice card shows for seconds at a time; it keeps off the counters, the
// height, the boost buttons, the right column and the high-score tag's corner.
TEST_F(MainScreenLayoutTest, TheNoticeCardLeavesTheHighScoreTagAndTheCountersClear) {
    Start();
    world->driver.RunFrames(1);
    const Box notice = BoxOf("Notice");
    const Box tagRoom{265.0f, 720.0f - 240.0f, 405.0f, 720.0f - 60.0f};
    EXPECT_FALSE(notice.Overlaps(tagRoom));
    for (const char* other : {"Strength", "Money", "Height", "Boost Option 1", "Boost Option 2",
                              "Boosts", "Upgrade Button", "Bag Button", "Settings"}) {
        EXPECT_FALSE(notice.Overlaps(BoxOf(other))) << other;
    }
}

// A mark of the given picture somewhere on the object.
bool Carries(const platform::GameObject& object, std::string_view sprite) {
    if (const auto* image = object.GetComponent<platform::Image>();
        image && image->sprite == sprite)
        return true;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (Carries(object.child(i), sprite)) return true;
    return false;
}

TEST_F(MainScreenLayoutTest, EveryButtonThatPlaysAnAdCarriesTheVideoMark) {
    Start();
    const platform::Scene& scene = *world->engine.activeScene();
    for (const char* holder : {"Selling Boost", "Double By Ad", "Auto click Offer",
                               "Double hand Offer", "X5 auto click Offer", "Boost Option 1",
                               "Boost Option 2", "LIFT SPEED", "EARNING", "OFFLINE INCOME"}) {
        SCOPED_TRACE(holder);
        const platform::GameObject* object = scene.Find(holder);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(Carries(*object, "video"));
    }
}

}  // namespace
