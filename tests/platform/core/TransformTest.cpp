#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/GameWorld.h"

using platform::Engine;
using platform::GameObject;
using platform::Vec3;

TEST(TransformTest, WorldPositionCombinesParentPositionAndScale) {
    GameWorld world;
    Engine& engine = world.engine;
    GameObject& parent = engine.CreateObject("parent");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = parent.AddChild("child");
    child.transform().SetLocalPosition({0, 1.5f, 0});
    EXPECT_EQ(child.transform().position(), (Vec3{1, 5, 0}));
    EXPECT_EQ(child.transform().lossyScale(), (Vec3{2, 2, 2}));

    child.transform().SetPosition({3, 3, 0});
    EXPECT_EQ(child.transform().localPosition(), (Vec3{1, 0.5f, 0}));
}

TEST(TransformTest, InterfaceElementsLayOutFromAnchorsAndInsets) {
    GameWorld world;
    Engine& engine = world.engine;
    GameObject& screen = engine.CreateObject("screen");
    screen.transform().AddRect().sizeDelta = {400, 800};
    screen.transform().SetLocalPosition({200, 400, 0});

    GameObject& topBar = screen.AddChild("top");
    auto& bar = topBar.transform().AddRect();
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {-20, 100};
    EXPECT_EQ(topBar.transform().RectSize(), (platform::Vec2{380, 100}));
    EXPECT_EQ(topBar.transform().position(), (Vec3{200, 800, 0}));

    GameObject& panel = screen.AddChild("panel");
    panel.transform().AddRect().Stretch(10, 20, 30, 40);
    EXPECT_EQ(panel.transform().RectSize(), (platform::Vec2{360, 740}));
    EXPECT_EQ(panel.transform().position(), (Vec3{190, 390, 0}));

    panel.transform().SetPosition({200, 400, 0});
    EXPECT_EQ(panel.transform().rect()->anchoredPosition, (platform::Vec2{0, 0}));
}

// Moving one edge of an element keeps the other three where they were, whatever its pivot.
TEST(TransformTest, OneEdgeInsetMovesOnlyThatEdge) {
    // Both stretched 10, 20, 30 and 40 inside the left, bottom, right and top edges.
    platform::RectTransform centred;
    centred.Stretch(10, 20, 30, 40);
    platform::RectTransform topLeft;
    topLeft.anchorMin = {0, 0};
    topLeft.anchorMax = {1, 1};
    topLeft.pivot = {0, 1};
    topLeft.anchoredPosition = {10, -40};
    topLeft.sizeDelta = {-40, -60};
    for (platform::RectTransform rect : {centred, topLeft}) {
        EXPECT_FLOAT_EQ(rect.Left(), 10);
        EXPECT_FLOAT_EQ(rect.Top(), 40);
        rect.SetLeft(-10);
        rect.SetTop(-10);
        EXPECT_FLOAT_EQ(rect.Left(), -10);
        EXPECT_FLOAT_EQ(rect.Bottom(), 20);
        EXPECT_FLOAT_EQ(rect.Right(), 30);
        EXPECT_FLOAT_EQ(rect.Top(), -10);
        EXPECT_EQ(rect.Size({400, 800}), (platform::Vec2{380, 790}));
    }
}
