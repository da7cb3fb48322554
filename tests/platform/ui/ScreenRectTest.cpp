/*
 * Compares the screen rectangle of an element with values worked out by hand from its size, pivot
 * and scale. One table drives the single test: each row builds a fresh element, scales it, then
 * checks the lower-left corner, the size and two probe points.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScreenRect.h"

namespace {

using platform::Vec2;
using platform::Vec3;

struct Case {
    const char* name;
    Vec2 pivot;
    Vec3 scale;
    Vec2 min;
    Vec2 size;
};

// An 80x40 root element whose pivot sits at (100, 300).
TEST(ScreenRectTest, CoversTheScaledRectangleAroundThePivotAndAMirroredOneReflected) {
    // Each side lies at its distance from the pivot times the scale. In the last row the pivot is
    // 20 from the left side and 60 from the right, so at -0.5 the sides land at x 110 and 70: the
    // minimum is 70 and the width 40.
    const Case cases[] = {
        {"unscaled, centred", {0.5f, 0.5f}, {1, 1, 1}, {60, 280}, {80, 40}},
        {"unscaled, pivot at the left edge", {0.0f, 0.5f}, {1, 1, 1}, {100, 280}, {80, 40}},
        {"doubled", {0.5f, 0.5f}, {2, 2, 1}, {20, 260}, {160, 80}},
        {"mirrored left to right, centred", {0.5f, 0.5f}, {-1, 1, 1}, {60, 280}, {80, 40}},
        {"mirrored left to right, pivot at the left edge",
         {0.0f, 0.5f},
         {-1, 1, 1},
         {20, 280},
         {80, 40}},
        {"mirrored upside down, pivot at the bottom",
         {0.5f, 0.0f},
         {1, -1, 1},
         {60, 260},
         {80, 40}},
        {"mirrored and halved", {0.25f, 0.5f}, {-0.5f, 0.5f, 1}, {70, 290}, {40, 20}},
    };
    platform::Engine engine{platform::Services{}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject& object = engine.CreateObject("element");
        platform::RectTransform& rect = object.transform().AddRect();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        // With both anchors on one point, the size delta is the whole size.
        rect.SetSizeDelta({80, 40});
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition({100, 300});
        object.transform().SetLocalScale(c.scale);
        const platform::ScreenRect screen = platform::ScreenRect::Of(object);
        EXPECT_EQ(screen.min, c.min);
        EXPECT_EQ(screen.size, c.size);
        EXPECT_TRUE(screen.Contains(screen.Centre()));
        EXPECT_FALSE(screen.Contains(screen.min - Vec2{1, 1}));
    }
}

}  // namespace
