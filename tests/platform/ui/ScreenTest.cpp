/*
 * Checks how the game's screen takes its size from the output, how output pixels become screen
 * points, and how a resize reaches root canvases. The first two work on the screen alone; the last
 * boots a scene, because canvases are resized through the engine that owns both them and the
 * screen.
 */
#include <gtest/gtest.h>

#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenRect.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Screen;
using platform::Vec2;

struct Output {
    const char* what;
    Vec2 pixels;
    float height;  // of the game's screen, always 405 wide
};

TEST(Screen, TakesTheOutputsShapeFromNineBySixteenToNineByTwentyOne) {
    // The height is 405 times the output's height over its width, as a whole number held between
    // 720 and 945. 412x915 gives 899.5, so 899; 1080x2800 would give 1050 and stops at 945;
    // 1280x720 would give 228 and is raised to 720.
    const Output outputs[] = {
        {"the 405x720 window", {405, 720}, 720},
        {"a 9:16 phone at its pixels", {1080, 1920}, 720},
        {"a 9:20 phone", {1080, 2400}, 900},
        {"a 412x915 browser viewport", {412, 915}, 899},
        {"the same at a pixel ratio of 2.625", {1081.5f, 2401.875f}, 899},
        {"a 9:21 phone", {1080, 2520}, 945},
        {"taller than 9:21: bands above and below", {1080, 2800}, 945},
        {"a desktop window: bands at the sides", {1280, 720}, 720},
        {"a tablet: bands at the sides", {1536, 2048}, 720},
        {"no output yet", {0, 0}, 720},
    };
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.what);
        EXPECT_EQ(Screen::Fitting(output.pixels), (Vec2{405, output.height}));
    }
}

TEST(Screen, CountsPixelsFromItsTopEdge) {
    Screen screen;
    // Pixels count down and screen points count up, so y is the height minus the pixel row: 720 -
    // 700 = 20 here, and 900 - 700 = 200 once the screen is taller.
    EXPECT_EQ(screen.FromPixel({10, 700}), (Vec2{10, 20}));
    screen.Resize({405, 900});
    EXPECT_EQ(screen.FromPixel({10, 700}), (Vec2{10, 200}));
}

// A root canvas the scene left unsized follows the screen with its children; one the scene
// sized keeps its size, and one that is gone is no longer resized.
TEST(Screen, AnUnsizedRootCanvasFollowsItsSize) {
    Engine engine{platform::Services{}};
    platform::HeadlessDriver driver{engine, 0.1f};
    GameObject* covering = nullptr;
    GameObject* sized = nullptr;
    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    engine.RegisterScene("Test", [&](Engine& e) {
        covering = &e.CreateObject("covering");
        covering->AddComponent<platform::Canvas>();
        top = &covering->AddChild("top");
        platform::RectTransform& high = top->transform().AddRect();
        high.SetAnchorsAndPivot({0.5f, 1.0f});
        high.SetSizeDelta({100, 40});
        bottom = &covering->AddChild("bottom");
        platform::RectTransform& low = bottom->transform().AddRect();
        low.SetAnchorsAndPivot({0.5f, 0.0f});
        low.SetSizeDelta({100, 40});

        sized = &e.CreateObject("sized");
        platform::RectTransform& rect = sized->transform().AddRect();
        rect.SetSizeDelta({300, 300});
        sized->AddComponent<platform::Canvas>();
    });
    engine.Boot("Test");
    EXPECT_EQ(covering->transform().RectSize(), Screen::kLaidOut);

    engine.screen().Resize({405, 945});
    EXPECT_EQ(covering->transform().RectSize(), (Vec2{405, 945}));
    // Anchor and pivot are both on the top edge, so the 40-high child starts at 945 - 40 = 905.
    EXPECT_EQ(platform::ScreenRect::Of(*top).min.y, 905.0f);
    EXPECT_EQ(platform::ScreenRect::Of(*bottom).min.y, 0.0f);
    EXPECT_EQ(sized->transform().RectSize(), (Vec2{300, 300}));

    // Destroy marks the canvas and the next frame removes it, so covering, top and bottom must not
    // be used after that frame.
    engine.Destroy(*covering);
    driver.RunFrames(1);
    engine.screen().Resize({405, 720});  // the canvas that went is not touched
    EXPECT_EQ(engine.screen().size(), Screen::kLaidOut);
}

}  // namespace
