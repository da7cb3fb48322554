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
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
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
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetPivot({0, 0.5f});
            rect.SetSizeDelta({80, 40});
            rect.SetAnchoredPosition({100, 300});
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

// The hit test reads the places it worked out before, until something moves: a button whose
// panel slid away is clicked at its new place and no longer at its old one, and one whose panel
// shrank is missed where its scaled rectangle no longer reaches.
TEST_F(PointerRouterTest, AButtonIsClickedWhereItsMovedPanelHasTakenIt) {
    GameObject* panel = nullptr;
    int clicks = 0;
    engine.RegisterScene("Test", [&](Engine& e) {
        GameObject& canvas = e.CreateObject("canvas");
        canvas.AddComponent<platform::Canvas>();
        panel = &canvas.AddChild("panel");
        // Centred on the screen: x 102.5..302.5, y 260..460.
        panel->transform().AddRect().SetSizeDelta({200, 200});
        GameObject& button = panel->AddChild("button");
        button.transform().AddRect().SetSizeDelta({40, 40});  // x 182.5..222.5, y 340..380
        button.AddComponent<platform::Image>();
        button.AddComponent<platform::Button>().AddListener([&] { ++clicks; });
    });
    engine.Boot("Test");
    const auto tap = [&](platform::Vec2 at) {
        const int before = clicks;
        engine.input().QueuePointerDown(at);
        driver.RunFrames(1);
        engine.input().QueuePointerUp(at);
        driver.RunFrames(1);
        return clicks - before;
    };
    EXPECT_EQ(tap({200, 360}), 1);

    engine.tweener().AnchorPosition(panel->transform(), {0, 200}, 0.1f);
    driver.RunSeconds(0.2);
    EXPECT_EQ(tap({200, 360}), 0);
    EXPECT_EQ(tap({200, 560}), 1);

    panel->transform().SetLocalScale({0.25f, 0.25f, 1});  // the button: x 197.5..207.5, y 555..565
    EXPECT_EQ(tap({185, 560}), 0);
    EXPECT_EQ(tap({200, 560}), 1);
}

}  // namespace
