#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "scenes/GameplayScene.h"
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
// shoulders, wherever the marker stands; the right column's buttons stay below it. On a taller
// phone the character and its shoulders keep their place above the bottom edge and the tag
// has the more room above them.
TEST_F(MainScreenLayoutTest, TheRightColumnLeavesTheUpperRightToTheHighScoreTag) {
    Start();
    world->driver.RunFrames(1);
    for (const float height : {720.0f, 900.0f, 945.0f}) {
        SCOPED_TRACE(height);
        world->engine.screen().Resize({405.0f, height});
        const Box tagRoom{270.0f, 720.0f - 240.0f, 405.0f, height - 60.0f};
        for (const char* button : {"Upgrade Button", "Bag Button", "Settings"}) {
            EXPECT_FALSE(BoxOf(button).Overlaps(tagRoom)) << button;
        }
    }
}

// Every shown element of the main screen where it is laid out now, named by its path.
struct Placed {
    std::string path;
    int depth;  // 0 for the canvas, 1 for its children
    platform::ScreenRect rect;
    const platform::RectTransform* anchors;
};

void Collect(const platform::GameObject& object, const std::string& path, int depth,
             std::vector<Placed>& out) {
    if (!object.activeInHierarchy()) return;
    if (const platform::RectTransform* rect = object.transform().rect()) {
        out.push_back({path, depth, platform::ScreenRect::Of(object), rect});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const platform::GameObject& child = object.child(i);
        Collect(child, path + "/" + child.name(), depth + 1, out);
    }
}

bool Meet(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x &&
           a.min.y < b.min.y + b.size.y && b.min.y < a.min.y + a.size.y;
}

bool OnScreen(const platform::ScreenRect& r, platform::Vec2 screen) {
    constexpr float kSlack = 0.01f;
    return r.min.x >= -kSlack && r.min.y >= -kSlack && r.min.x + r.size.x <= screen.x + kSlack &&
           r.min.y + r.size.y <= screen.y + kSlack;
}

// A 9:20 and a 9:21 phone: the elements anchored to the top keep their distance from the top
// edge, those anchored to the bottom (SELL, the ladder) theirs from the bottom, stretched ones
// stretch; every element shown on the 405x720 screen is on the taller one too, no two elements
// meet that did not meet there, and the character is still tapped where it stands.
TEST_F(MainScreenLayoutTest, ATallPhoneKeepsEveryElementOnScreenAnchoredAndApart) {
    Start();
    world->driver.RunFrames(1);
    const platform::GameObject& canvas = *world->engine.activeScene()->Find("Canvas");
    const auto box = [&](std::string_view name) {
        return platform::ScreenRect::Of(*world->engine.activeScene()->Find(name));
    };
    // SELL, the ladder and the right column beside the character's shoulders.
    const std::vector<std::string_view> atTheBottom{"Sell", "Weights", "Upgrade Button",
                                                    "Bag Button", "Settings"};
    std::vector<float> bottoms;
    for (std::string_view name : atTheBottom) bottoms.push_back(box(name).min.y);
    std::vector<Placed> laidOut;
    Collect(canvas, "Canvas", 0, laidOut);
    ASSERT_GT(laidOut.size(), 50u);
    for (const float height : {900.0f, 945.0f}) {
        SCOPED_TRACE(height);
        const platform::Vec2 screen{405.0f, height};
        world->engine.screen().Resize(screen);
        std::vector<Placed> tall;
        Collect(canvas, "Canvas", 0, tall);
        ASSERT_EQ(tall.size(), laidOut.size());
        const float rise = height - 720.0f;
        for (std::size_t i = 0; i < tall.size(); ++i) {
            const Placed& was = laidOut[i];
            const Placed& is = tall[i];
            SCOPED_TRACE(is.path);
            if (OnScreen(was.rect, platform::Screen::kLaidOut)) {
                EXPECT_TRUE(OnScreen(is.rect, screen));
            }
            for (std::size_t j = i + 1; j < tall.size(); ++j) {
                if (!Meet(was.rect, laidOut[j].rect)) {
                    EXPECT_FALSE(Meet(is.rect, tall[j].rect)) << tall[j].path;
                }
            }
        }
        // The canvas's own children, by their anchors.
        for (std::size_t i = 0; i < tall.size(); ++i) {
            if (tall[i].depth != 1) continue;
            SCOPED_TRACE(tall[i].path);
            const platform::RectTransform& anchors = *tall[i].anchors;
            const float low = laidOut[i].rect.min.y;
            const float high = low + laidOut[i].rect.size.y;
            const float top = tall[i].rect.min.y + tall[i].rect.size.y;
            if (anchors.anchorMin().y == 1.0f) {
                EXPECT_FLOAT_EQ(top, high + rise);
            }
            if (anchors.anchorMax().y == 0.0f) {
                EXPECT_FLOAT_EQ(tall[i].rect.min.y, low);
            }
            if (anchors.anchorMin().y == 0.0f && anchors.anchorMax().y == 1.0f) {
                EXPECT_FLOAT_EQ(tall[i].rect.min.y, low);
                EXPECT_FLOAT_EQ(top, high + rise);
            }
        }
        EXPECT_FLOAT_EQ(box("Strength").min.y + box("Strength").size.y, height - 10.0f);
        for (std::size_t i = 0; i < atTheBottom.size(); ++i) {
            EXPECT_FLOAT_EQ(box(atTheBottom[i]).min.y, bottoms[i]) << atTheBottom[i];
        }
        EXPECT_EQ(world->engine.pointerRouter().HitTest(kCharacterTapPoint), nullptr);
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
