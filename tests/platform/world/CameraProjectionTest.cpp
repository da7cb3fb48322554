#include <gtest/gtest.h>

#include "platform/world/CameraProjection.h"

namespace {

using platform::CameraProjection;
using platform::Vec2;
using platform::Vec3;

// A camera 10 units back with a 90-degree view: at depth 10 the 720 pixels span 20 units.
CameraProjection View(Vec2 screen) {
    return {{0.0f, 1.0f, -10.0f}, 90.0f, 0.3f, screen};
}

TEST(CameraProjection, TheFieldOfViewSpansThe720PixelsAboveTheBottomEdge) {
    const auto middle = View({405, 720}).Project({0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(middle);
    EXPECT_FLOAT_EQ(middle->screen.x, 202.5f);
    EXPECT_FLOAT_EQ(middle->screen.y, 360.0f);
    EXPECT_FLOAT_EQ(middle->pixelsPerUnit, 36.0f);
    const auto top = View({405, 720}).Project({0.0f, 11.0f, 0.0f});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->screen.y, 0.0f, 1e-3f);
}

// A taller screen shows more sky at the same scale: everything keeps its distance from the
// bottom edge, as the interface anchored there does.
TEST(CameraProjection, ATallerScreenShowsMoreAboveAtTheSameScale) {
    for (const float height : {900.0f, 945.0f}) {
        SCOPED_TRACE(height);
        for (const Vec3 point : {Vec3{0.0f, 1.0f, 0.0f}, Vec3{3.0f, -4.0f, 5.0f}}) {
            const auto laidOut = View({405, 720}).Project(point);
            const auto tall = View({405, height}).Project(point);
            ASSERT_TRUE(laidOut && tall);
            EXPECT_FLOAT_EQ(tall->screen.x, laidOut->screen.x);
            EXPECT_FLOAT_EQ(height - tall->screen.y, 720.0f - laidOut->screen.y);
            EXPECT_FLOAT_EQ(tall->pixelsPerUnit, laidOut->pixelsPerUnit);
        }
    }
}

TEST(CameraProjection, APointAtOrBeforeTheNearPlaneIsNotSeen) {
    EXPECT_FALSE(View({405, 720}).Project({0.0f, 0.0f, -9.8f}));
    EXPECT_TRUE(View({405, 720}).Project({0.0f, 0.0f, -9.6f}));
}

}  // namespace
