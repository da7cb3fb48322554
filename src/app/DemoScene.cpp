/*
 * Builds a small scene in code: a camera, a sky, a stage with a hopping figure, and a canvas with
 * texts, a progress bar and a button. The registered callback builds the world first and the
 * interface second, on the engine it is handed. From then on the components drive themselves: the
 * bouncer by its routine, the sky by its update, the counter by button clicks. Another callback
 * finds the button by name and reports its click count.
 */
#include "app/DemoBouncer.h"
#include "app/DemoCounter.h"
#include "app/DemoSky.h"
#include "app/GameEntry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Shape.h"
#include "scenes/ShapePart.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Shape;
using platform::Vec2;
using platform::Vec3;

// Names the scene both where it is registered and where it is opened, so the two cannot differ.
constexpr char kSceneName[] = "Demo";
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1.0f};
constexpr Color kShirt{0.93f, 0.33f, 0.36f, 1.0f};
constexpr Color kShorts{0.22f, 0.35f, 0.7f, 1.0f};
constexpr Color kIron{0.3f, 0.32f, 0.38f, 1.0f};
constexpr Color kPlate{0.98f, 0.5f, 0.68f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void BuildWorld(platform::Engine& engine) {
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.transform().SetPosition({0.0f, 1.2f, -4.5f});
    camera.AddComponent<platform::Camera>().fieldOfView = 60.0f;

    GameObject& skyObject = engine.CreateObject("Sky");
    auto& sky = skyObject.AddComponent<DemoSky>();
    sky.material.color = {0.42f, 0.7f, 0.96f, 1.0f};
    auto& skyShape = skyObject.AddComponent<Shape>();
    // The colour is copied once, but the material is shared by address, so the exposure that
    // DemoSky changes is set on the very material the shape points to. The sky component has to
    // outlive that use.
    skyShape.color = sky.material.color;
    skyShape.material = &sky.material;

    GameObject& ground = engine.CreateObject("Ground");
    // Centred half its 0.24 height below zero, which puts its top at y = 0, where the legs end
    // too: 0.42 - 0.84 / 2 = 0.
    AddShapePart(ground, "Stage", Shape::Kind::Cylinder, {0.0f, -0.12f, 0.3f}, {2.6f, 0.24f, 2.6f},
                 {0.45f, 0.75f, 0.42f, 1.0f});

    GameObject& marker = engine.CreateObject("HighScoreBox");
    marker.transform().SetPosition({0.0f, 2.35f, 0.0f});
    AddShapePart(marker, "Line", Shape::Kind::Line, {}, {2.4f, 0.02f, 0.0f},
                 {1.0f, 0.85f, 0.3f, 1.0f});
    AddShapePart(marker, "Label", Shape::Kind::Label, {0.0f, 0.3f, 0.0f}, {1.2f, 0.36f, 0.0f},
                 kWhite)
        .GetComponent<Shape>()
        ->label = "HIGH SCORE:\n12.5 ft";

    GameObject& figure = engine.CreateObject("Player");
    // Sits on the figure itself and not on a part, because it moves the transform of its own
    // object.
    figure.AddComponent<DemoBouncer>();
    AddShapePart(figure, "Leg R", Shape::Kind::Capsule, {-0.13f, 0.42f, 0.0f},
                 {0.19f, 0.84f, 0.19f}, kSkin);
    AddShapePart(figure, "Leg L", Shape::Kind::Capsule, {0.13f, 0.42f, 0.0f}, {0.19f, 0.84f, 0.19f},
                 kSkin);
    AddShapePart(figure, "Shorts", Shape::Kind::Box, {0.0f, 0.86f, 0.0f}, {0.5f, 0.26f, 0.3f},
                 kShorts);
    AddShapePart(figure, "Body", Shape::Kind::Capsule, {0.0f, 1.22f, 0.0f}, {0.54f, 0.72f, 0.32f},
                 kShirt);
    // The arms mirror each other: x and the tilt both change sign.
    AddShapePart(figure, "Arm R", Shape::Kind::Capsule, {-0.38f, 1.2f, 0.0f}, {0.15f, 0.6f, 0.15f},
                 kSkin, {0.0f, 0.0f, -12.0f});
    AddShapePart(figure, "Arm L", Shape::Kind::Capsule, {0.38f, 1.2f, 0.0f}, {0.15f, 0.6f, 0.15f},
                 kSkin, {0.0f, 0.0f, 12.0f});
    AddShapePart(figure, "Head", Shape::Kind::Sphere, {0.0f, 1.78f, 0.0f}, {0.4f, 0.4f, 0.4f},
                 kSkin);
    // A dumbbell in the right hand, in front of the body.
    AddShapePart(figure, "Bar", Shape::Kind::Box, {-0.44f, 0.88f, -0.12f}, {0.36f, 0.05f, 0.05f},
                 kIron);
    // The plates lie 0.16 to either side of the bar's centre at x = -0.44, at -0.6 and -0.28.
    AddShapePart(figure, "Plate R", Shape::Kind::Box, {-0.6f, 0.88f, -0.12f}, {0.08f, 0.26f, 0.26f},
                 kPlate);
    AddShapePart(figure, "Plate L", Shape::Kind::Box, {-0.28f, 0.88f, -0.12f},
                 {0.08f, 0.26f, 0.26f}, kPlate);
}

// Uses one anchor for both the point on the parent and the pivot of the element, so the position
// is the offset between matching corners or edges. "Coins" with anchor {1, 0} and position {-10,
// 190} has its bottom right corner 10 left of and 190 above that of the canvas. As both anchors
// coincide, the size does not stretch with the parent.
GameObject& Element(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& element = parent.AddChild(name);
    platform::RectTransform& rect = element.transform().AddRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return element;
}

platform::Text& AddText(GameObject& object, std::string content, int size, bool bold = true) {
    auto& text = object.AddComponent<platform::Text>();
    text.text = std::move(content);
    text.fontSize = size;
    text.bold = bold;
    return text;
}

void BuildInterface(platform::Engine& engine) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();

    GameObject& title = Element(canvas, "Title", {0.5f, 1.0f}, {0.0f, -24.0f}, {380.0f, 50.0f});
    AddText(title, "Skylift", 40);
    GameObject& subtitle =
        Element(canvas, "Subtitle", {0.5f, 1.0f}, {0.0f, -76.0f}, {380.0f, 30.0f});
    // Needs rich text switched on for its tags to work as markup; bold is off so that the <b> word
    // stands out.
    AddText(subtitle, "<b>engine</b> demo: a <color=#ffd34d>routine</color>, a tween, a button", 16,
            false)
        .richText = true;

    GameObject& counter = Element(canvas, "Coins", {1.0f, 0.0f}, {-10.0f, 190.0f}, {150.0f, 44.0f});
    counter.AddComponent<platform::Image>().color = {0.0f, 0.0f, 0.0f, 0.35f};
    Element(counter, "Icon", {0.0f, 0.5f}, {6.0f, 0.0f}, {32.0f, 32.0f})
        .AddComponent<platform::Image>()
        .sprite = "coin";
    AddText(Element(counter, "Amount", {1.0f, 0.5f}, {-10.0f, 0.0f}, {100.0f, 40.0f}), "1.25K", 24)
        .align = platform::Text::Align::Right;

    GameObject& bar = Element(canvas, "Progress", {0.5f, 0.0f}, {0.0f, 36.0f}, {300.0f, 14.0f});
    bar.AddComponent<platform::Image>().color = {1.0f, 1.0f, 1.0f, 0.3f};
    // Pinned to the left edge at the full size of the bar, so progress shows through the fill
    // amount and not through the width.
    GameObject& fillObject = Element(bar, "Fill", {0.0f, 0.5f}, {}, {300.0f, 14.0f});
    auto& fill = fillObject.AddComponent<platform::Image>();
    fill.color = {0.3f, 0.75f, 1.0f, 1.0f};
    fill.filled = true;
    // Starts empty, leaving the tween the whole bar to cover in 4 seconds, once.
    fill.fillAmount = 0.0f;
    engine.tweener().Fill(fill, 1.0f, 4.0f).SetEase(platform::Ease::Linear);

    GameObject& button = Element(canvas, "Button", {0.5f, 0.0f}, {0.0f, 110.0f}, {220.0f, 64.0f});
    button.AddComponent<platform::Image>().color = {0.25f, 0.72f, 0.35f, 1.0f};
    auto& count = button.AddComponent<DemoCounter>();
    GameObject& label = Element(button, "Label", {0.5f, 0.5f}, {}, {220.0f, 64.0f});
    // The counter keeps this address and rewrites the text on each press: "TAP ME" becomes
    // "Clicked 1 time".
    count.label = &AddText(label, "TAP ME", 26);
    // Captures the component behind the reference, not the local name, so the listener still works
    // after this function returns, for as long as the counter lives.
    button.AddComponent<platform::Button>().AddListener([&count] { count.Count(); });
}

}  // namespace

GameEntry GameEntry::Demo() {
    return {[](platform::Engine& engine) {
                engine.RegisterScene(kSceneName, [](platform::Engine& e, platform::Scene&) {
                    BuildWorld(e);
                    BuildInterface(e);
                });
            },
            kSceneName,
            [](platform::Engine& engine) {
                std::vector<std::string> lines;
                // Depends on the name given in BuildInterface; without such an object the summary
                // has no lines.
                if (platform::GameObject* button = engine.Find("Button")) {
                    lines.push_back("button clicks: " +
                                    std::to_string(button->GetComponent<DemoCounter>()->count()));
                }
                return lines;
            }};
}
