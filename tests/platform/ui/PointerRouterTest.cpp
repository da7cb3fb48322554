#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"

namespace {

using platform::Engine;
using platform::GameObject;

class PointerRouterTest : public ::testing::Test {
  protected:
    // A full-screen canvas with one full-screen image.
    GameObject& AddCanvas(Engine& e, const char* name, int sortingOrder) {
        GameObject& canvas = e.CreateObject(name);
        canvas.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
        GameObject& image = canvas.AddChild(std::string(name) + " image");
        auto& rect = image.transform().AddRect();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        image.AddComponent<platform::Image>();
        return canvas;
    }

    Engine engine{platform::Services{}};
    platform::HeadlessDriver driver{engine, 0.1f};
};

TEST_F(PointerRouterTest, TheHighestSortingOrderIsHitFirstAndAGoneCanvasIsNotHitAtAll) {
    GameObject* overlay = nullptr;
    GameObject* screen = nullptr;
    engine.RegisterScene("Test", [&](Engine& e) {
        overlay = &AddCanvas(e, "overlay", 10);  // made first, drawn last
        screen = &AddCanvas(e, "screen", 0);
    });
    engine.Boot("Test");
    const platform::Vec2 middle{200, 360};
    const platform::PointerRouter& router = engine.pointerRouter();
    EXPECT_EQ(router.Canvases(), (std::vector<GameObject*>{screen, overlay}));
    EXPECT_EQ(router.HitTest(middle), &overlay->child(0));

    overlay->SetActive(false);
    EXPECT_EQ(router.HitTest(middle), &screen->child(0));
    EXPECT_EQ(router.Canvases(), (std::vector<GameObject*>{screen}));

    overlay->SetActive(true);
    engine.Destroy(*overlay);
    driver.RunFrames(1);
    EXPECT_EQ(router.HitTest(middle), &screen->child(0));
    EXPECT_EQ(router.Canvases(), (std::vector<GameObject*>{screen}));
}

// A mirrored button is pressed where it is drawn: its rectangle reflected across its pivot.
TEST_F(PointerRouterTest, AMirroredButtonIsClickedWhereItIsDrawn) {
    struct Tap {
        const char* where;
        platform::Vec2 at;
        int clicks;
    };
    const Tap taps[] = {
        {"inside the mirrored rectangle", {60, 300}, 1},
        {"where the unmirrored one would be", {140, 300}, 0},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.where);
        Engine mirrored{platform::Services{}};
        platform::HeadlessDriver stepper{mirrored, 0.1f};
        int clicks = 0;
        mirrored.RegisterScene("Test", [&](Engine& e) {
            GameObject& canvas = e.CreateObject("canvas");
            canvas.AddComponent<platform::Canvas>();
            GameObject& button = canvas.AddChild("button");
            auto& rect = button.transform().AddRect();
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.pivot = {0, 0.5f};
            rect.sizeDelta = {80, 40};
            rect.anchoredPosition = {100, 300};
            button.transform().SetLocalScale({-1, 1, 1});
            button.AddComponent<platform::Image>();
            button.AddComponent<platform::Button>().AddListener([&] { ++clicks; });
        });
        mirrored.Boot("Test");
        mirrored.input().QueuePointerDown(tap.at);
        stepper.RunFrames(1);
        mirrored.input().QueuePointerUp(tap.at);
        stepper.RunFrames(1);
        EXPECT_EQ(clicks, tap.clicks);
    }
}

}  // namespace
