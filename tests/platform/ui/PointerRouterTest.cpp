#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollRect.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;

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

// A button clicks when the press and the release are both over it, each judged by what lies
// under the pointer at its own frame: a press on the world or on another button and a release
// over it clicks nothing, nor does a press whose button moved away before the release.
TEST_F(PointerRouterTest, AClickNeedsThePressAndTheReleaseOverTheSameButton) {
    GameObject* sell = nullptr;
    int sells = 0;
    int buys = 0;
    engine.RegisterScene("Test", [&](Engine& e) {
        GameObject& canvas = e.CreateObject("canvas");
        canvas.AddComponent<platform::Canvas>();
        const auto button = [&](const char* name, Vec2 at, int& clicks) -> GameObject& {
            GameObject& b = canvas.AddChild(name);
            auto& rect = b.transform().AddRect();
            rect.SetSizeDelta({40, 40});
            rect.SetAnchoredPosition(at);
            b.AddComponent<platform::Image>();
            b.AddComponent<platform::Button>().AddListener([&clicks] { ++clicks; });
            return b;
        };
        sell = &button("sell", {0, 0}, sells);  // around the middle of the screen, (200, 360)
        button("buy", {0, 100}, buys);          // 100 above it
    });
    engine.Boot("Test");
    const Vec2 onSell{200, 360};
    const Vec2 onBuy{200, 460};
    const Vec2 onWorld{50, 50};
    const auto moveSellAway = [&] { sell->transform().rect()->SetAnchoredPosition({0, -200}); };
    const auto moveSellUnderTheWorldPoint = [&] {
        sell->transform().rect()->SetAnchoredPosition(onWorld - onSell);
    };
    const struct {
        const char* what;
        Vec2 press;
        std::function<void()> whileHeld;
        Vec2 release;
        int sells;
        int buys;
    } cases[] = {
        {"pressed and released over it", onSell, {}, onSell, 1, 0},
        {"pressed on the world", onWorld, {}, onSell, 0, 0},
        {"released on the world", onSell, {}, onWorld, 0, 0},
        {"pressed on another button", onBuy, {}, onSell, 0, 0},
        {"moved away while held", onSell, moveSellAway, onSell, 0, 0},
        {"moved under a press on the world", onWorld, moveSellUnderTheWorldPoint, onWorld, 0, 0},
        {"followed while held", onSell, moveSellUnderTheWorldPoint, onWorld, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sell->transform().rect()->SetAnchoredPosition({0, 0});
        sells = buys = 0;
        engine.input().QueuePointerDown(c.press);
        driver.RunFrames(1);
        if (c.whileHeld) c.whileHeld();
        driver.RunFrames(1);
        engine.input().QueuePointerUp(c.release);
        driver.RunFrames(1);
        EXPECT_EQ(sells, c.sells);
        EXPECT_EQ(buys, c.buys);
        EXPECT_FALSE(sell->GetComponent<platform::Button>()->pressed());
    }
}

// An interface whose hit test has been asked once, so that what it learnt of the tree then is
// what a wrong answer after a change would come from. The point is the middle of the screen.
struct HitScene {
    Engine engine{platform::Services{}};
    platform::HeadlessDriver driver{engine, 0.1f};
    GameObject* back = nullptr;    // a full-screen image
    GameObject* panel = nullptr;   // a full-screen holder drawn over it, holding...
    GameObject* front = nullptr;   // ...a full-screen image
    GameObject* hidden = nullptr;  // a full-screen image, hidden
    // A 40-pixel square at the bottom left with nothing to hit, holding a 2000-pixel one centred
    // on it: what is added there covers the point but lies outside its parent.
    GameObject* corner = nullptr;
    GameObject* reach = nullptr;
    // A scroll window like the corner, its 2000-pixel content an image: clipped away.
    GameObject* window = nullptr;

    static constexpr Vec2 kPoint{200, 360};

    static GameObject& Element(GameObject& parent, const char* name) {
        GameObject& element = parent.AddChild(name);
        auto& rect = element.transform().AddRect();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        return element;
    }
    static GameObject& Square(GameObject& parent, const char* name, float size) {
        GameObject& element = parent.AddChild(name);
        auto& rect = element.transform().AddRect();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({size, size});
        rect.SetAnchoredPosition({0, 0});
        return element;
    }
    static GameObject& Centred(GameObject& parent, const char* name, float size) {
        GameObject& element = parent.AddChild(name);
        element.transform().AddRect().SetSizeDelta({size, size});
        return element;
    }

    HitScene() {
        engine.RegisterScene("Test", [&](Engine& e) {
            GameObject& canvas = e.CreateObject("canvas");
            canvas.AddComponent<platform::Canvas>();
            back = &Element(canvas, "back");
            back->AddComponent<platform::Image>();
            panel = &Element(canvas, "panel");
            front = &Element(*panel, "front");
            front->AddComponent<platform::Image>();
            hidden = &Element(canvas, "hidden");
            hidden->AddComponent<platform::Image>();
            hidden->SetActive(false);
            corner = &Square(canvas, "corner", 40);
            reach = &Centred(*corner, "reach", 2000);
            window = &Square(canvas, "window", 40);
            window->AddComponent<platform::ScrollRect>();
            Centred(*window, "content", 2000).AddComponent<platform::Image>();
        });
        engine.Boot("Test");
    }

    std::string Hit() const {
        const GameObject* hit = engine.pointerRouter().HitTest(kPoint);
        return hit ? hit->name() : "nothing";
    }
};

// Every change to what can be hit is seen by the next hit test: objects shown and hidden,
// graphics that stop and start catching the pointer, objects added, marked for removal and
// removed, a graphic or a scroll window added to an object, windows moving.
TEST(PointerRouterHitTest, TheNextHitTestSeesEveryChange) {
    using Change = std::function<void(HitScene&)>;
    const struct {
        const char* what;
        Change before;  // what the scene is like at the first hit test
        std::string firstHit;
        Change change;
        std::string hit;
    } cases[] = {
        {"the topmost target hidden",
         {},
         "front",
         [](HitScene& s) { s.front->SetActive(false); },
         "back"},
        {"its parent hidden", {}, "front", [](HitScene& s) { s.panel->SetActive(false); }, "back"},
        {"its parent shown again", [](HitScene& s) { s.panel->SetActive(false); }, "back",
         [](HitScene& s) { s.panel->SetActive(true); }, "front"},
        {"a hidden target shown",
         {},
         "front",
         [](HitScene& s) { s.hidden->SetActive(true); },
         "hidden"},
        {"raycastTarget turned off",
         {},
         "front",
         [](HitScene& s) { s.front->GetComponent<platform::Image>()->raycastTarget = false; },
         "back"},
        {"raycastTarget turned on",
         [](HitScene& s) { s.front->GetComponent<platform::Image>()->raycastTarget = false; },
         "back",
         [](HitScene& s) { s.front->GetComponent<platform::Image>()->raycastTarget = true; },
         "front"},
        {"the graphic disabled",
         {},
         "front",
         [](HitScene& s) { s.front->GetComponent<platform::Image>()->SetEnabled(false); },
         "back"},
        {"the graphic enabled",
         [](HitScene& s) { s.front->GetComponent<platform::Image>()->SetEnabled(false); }, "back",
         [](HitScene& s) { s.front->GetComponent<platform::Image>()->SetEnabled(true); }, "front"},
        {"the topmost target marked for removal",
         {},
         "front",
         [](HitScene& s) { s.engine.Destroy(*s.front); },
         "back"},
        {"its parent marked for removal",
         {},
         "front",
         [](HitScene& s) { s.engine.Destroy(*s.panel); },
         "back"},
        {"its parent, a picture that catches nothing, marked for removal",
         [](HitScene& s) { s.panel->AddComponent<platform::Image>().raycastTarget = false; },
         "front", [](HitScene& s) { s.engine.Destroy(*s.panel); }, "back"},
        {"its parent, a picture that catches nothing, made to catch",
         [](HitScene& s) { s.panel->AddComponent<platform::Image>().raycastTarget = false; },
         "front",
         [](HitScene& s) {
             s.front->SetActive(false);
             s.panel->GetComponent<platform::Image>()->raycastTarget = true;
         },
         "panel"},
        {"the topmost target removed",
         {},
         "front",
         [](HitScene& s) {
             s.engine.Destroy(*s.front);
             s.driver.RunFrames(1);
         },
         "back"},
        {"a target added where nothing could be hit",
         {},
         "front",
         [](HitScene& s) { HitScene::Element(*s.reach, "added").AddComponent<platform::Image>(); },
         "added"},
        {"a target added below a new child",
         {},
         "front",
         [](HitScene& s) {
             GameObject& child = HitScene::Element(*s.reach, "child");
             HitScene::Element(child, "grandchild").AddComponent<platform::Image>();
         },
         "grandchild"},
        {"a graphic added to an object that had none",
         {},
         "front",
         [](HitScene& s) { s.reach->AddComponent<platform::Image>(); },
         "reach"},
        {"a scroll window added around a target",
         [](HitScene& s) { s.reach->AddComponent<platform::Image>(); }, "reach",
         [](HitScene& s) { s.corner->AddComponent<platform::ScrollRect>(); }, "front"},
        {"the scroll window moved over the point",
         {},
         "front",
         [](HitScene& s) {
             s.window->transform().rect()->SetAnchoredPosition(HitScene::kPoint - Vec2{20, 20});
         },
         "content"},
        {"the scroll window and its content removed",
         {},
         "front",
         [](HitScene& s) {
             s.window->transform().rect()->SetAnchoredPosition(HitScene::kPoint - Vec2{20, 20});
             s.engine.Destroy(*s.window);
             s.driver.RunFrames(1);
         },
         "front"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HitScene scene;
        if (c.before) c.before(scene);
        EXPECT_EQ(scene.Hit(), c.firstHit);
        c.change(scene);
        EXPECT_EQ(scene.Hit(), c.hit);
    }
}

}  // namespace
