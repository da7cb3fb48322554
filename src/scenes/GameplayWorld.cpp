#include "scenes/GameplayWorld.h"

#include <cmath>
#include <string>

#include "lifting/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/Shape.h"
#include "scaffolding/BackgroundMusic.h"
#include "scenes/KeepScreenSize.h"
#include "scenes/LiftPose.h"
#include "scenes/MaterialHolder.h"
#include "scenes/PinBelowTopEdge.h"
#include "scenes/ShapePart.h"
#include "scenes/WorldColours.h"
#include "scenes/WorldScenery.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Shape;
using platform::Vec3;

constexpr Color kMarker{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kMarkerPanel{0.05f, 0.08f, 0.2f, 0.55f};
// Screen pixels from the top that the counters take; the high-score tag stays below them.
constexpr float kBelowCounters = 66.0f;

platform::Transform& Anchor(GameObject& parent, std::string name, Vec3 position) {
    GameObject& anchor = parent.AddChild(std::move(name));
    anchor.transform().SetLocalPosition(position);
    return anchor.transform();
}

// A figure about two units tall standing on its origin, facing the camera (which looks along
// +z, so nearer parts have smaller z); its right hand is on the viewer's left. Parts at one
// depth draw in the order added.
void BuildFigure(GameObject& player) {
    for (const float side : {-1.0f, 1.0f}) {
        AddShapePart(player, "Shoe", Shape::Kind::Capsule, {side * 0.16f, 0.06f, -0.02f},
                     {0.24f, 0.12f, 0.2f}, kShoes);
        AddShapePart(player, "Leg", Shape::Kind::Capsule, {side * 0.13f, 0.38f, 0.0f},
                     {0.17f, 0.64f, 0.17f}, kSkin);
        AddShapePart(player, "Ear", Shape::Kind::Sphere, {side * 0.25f, 1.71f, 0.01f},
                     {0.1f, 0.13f, 0.1f}, kSkin);
    }
    AddShapePart(player, "Neck", Shape::Kind::Capsule, {0.0f, 1.47f, 0.01f}, {0.14f, 0.2f, 0.14f},
                 kSkin);
    AddShapePart(player, "Shirt", Shape::Kind::Capsule, {0.0f, 1.08f, 0.0f}, {0.58f, 0.74f, 0.32f},
                 kShirt);
    AddShapePart(player, "Neckline", Shape::Kind::Disc, {0.0f, 1.41f, 0.0f}, {0.2f, 0.1f, 0.01f},
                 kSkin);
    AddShapePart(player, "Badge", Shape::Kind::Disc, {0.0f, 1.16f, 0.0f}, {0.15f, 0.15f, 0.01f},
                 kBadge);
    AddShapePart(player, "Shorts", Shape::Kind::Box, {0.0f, 0.74f, 0.0f}, {0.5f, 0.26f, 0.3f},
                 kShorts);
    AddShapePart(player, "Head", Shape::Kind::Sphere, {0.0f, 1.71f, 0.0f}, {0.5f, 0.48f, 0.48f},
                 kSkin);
    AddShapePart(player, "Hair", Shape::Kind::Sphere, {0.0f, 1.9f, -0.01f}, {0.48f, 0.2f, 0.4f},
                 kHair);
    for (const float side : {-1.0f, 1.0f}) {
        AddShapePart(player, "Eye", Shape::Kind::Disc, {side * 0.09f, 1.73f, -0.25f},
                     {0.1f, 0.12f, 0.01f}, kEyeWhite);
        AddShapePart(player, "Pupil", Shape::Kind::Disc, {side * 0.08f, 1.72f, -0.26f},
                     {0.05f, 0.065f, 0.01f}, kPupil);
    }
    AddShapePart(player, "Mouth", Shape::Kind::Capsule, {0.0f, 1.59f, -0.25f},
                 {0.12f, 0.035f, 0.01f}, kMouth);
}

// One arm as upper arm, forearm and fist around the hand's weight anchor; LiftPose moves them.
LiftPose::Arm BuildArm(GameObject& player, const char* suffix, float side) {
    const std::string name(suffix);
    LiftPose::Arm arm;
    arm.side = side;
    arm.upper = &AddShapePart(player, "Upper Arm " + name, Shape::Kind::Capsule, {},
                              {0.15f, 0.46f, 0.15f}, kSkin)
                     .transform();
    arm.fore = &AddShapePart(player, "Forearm " + name, Shape::Kind::Capsule, {},
                             {0.13f, 0.42f, 0.13f}, kSkin)
                    .transform();
    arm.hand =
        &AddShapePart(player, "Hand " + name, Shape::Kind::Sphere, {}, {0.15f, 0.15f, 0.15f}, kSkin)
             .transform();
    arm.weight = &Anchor(player, "Weight" + name, {});
    return arm;
}

}  // namespace

platform::Camera& BuildCamera(platform::Engine& engine, const SceneValues::Camera& values) {
    GameObject& object = engine.CreateObject("Main Camera");
    object.transform().SetPosition(values.position);
    auto& camera = object.AddComponent<platform::Camera>();
    camera.fieldOfView = values.fieldOfView;
    auto& music = object.AddComponent<platform::AudioSource>();
    music.clip = {"sounds/music.wav"};
    music.loop = true;
    object.AddComponent<BackgroundMusic>();
    return camera;
}

platform::Material& BuildSky(platform::Engine& engine) {
    GameObject& sky = engine.CreateObject("Sky");
    platform::Material& material = sky.AddComponent<MaterialHolder>().material;
    material = platform::Material("Skybox");
    material.color = kSkyBlue;
    material.SetFloat("_Exposure", 1.0f);
    auto& shape = sky.AddComponent<Shape>();
    shape.color = kSkyBlue;
    shape.material = &material;
    BuildScenery(engine, material);
    return material;
}

PlayerController& BuildPlayer(platform::Engine& engine, const SceneValues::Player& values) {
    GameObject& player = engine.CreateObject("Player");
    BuildFigure(player);
    auto& pose = player.AddComponent<LiftPose>();
    pose.right = BuildArm(player, "R", -1.0f);
    pose.left = BuildArm(player, "L", 1.0f);
    LiftPose::Place(pose.right, 0.0f);
    LiftPose::Place(pose.left, 0.0f);
    auto& controller = player.AddComponent<PlayerController>();
    controller.weightR = pose.right.weight;
    controller.weightL = pose.left.weight;
    controller.hat = &Anchor(player, "Hat", {0.0f, 1.9f, -0.02f});

    GameObject& scoreBox = player.AddChild("ScoreBox");
    scoreBox.transform().SetLocalPosition({0.0f, 2.15f, 0.0f});
    AddShapePart(scoreBox, "Marker", Shape::Kind::Disc, {}, {0.16f, 0.16f, 0.01f}, kMarker);
    controller.scoreBox = &scoreBox;

    player.AddComponent<platform::Animator>().SetFloat("Speed_Multiplier", 1.0f);
    player.AddComponent<platform::AudioSource>();

    controller.liftSound = {"sounds/lift.wav"};
    controller.exchangeMoneySound = {"sounds/sale.wav"};
    controller.upgradeUnlockSound = {"sounds/unlock.wav"};
    controller.clickSound = {"sounds/click.wav"};
    controller.autoClickInterval = values.autoClickInterval;
    controller.waitClickTime = values.waitClickTime;
    controller.scalePercent = values.scalePercent;
    controller.switchEnvMinHgt = values.switchEnvMinHgt;
    controller.switchEnvMaxHgt = values.switchEnvMaxHgt;
    return controller;
}

platform::GameObject& BuildHighScoreMarker(platform::Engine& engine, platform::Camera& camera,
                                           const SceneValues::Camera& values) {
    GameObject& marker = engine.CreateObject("HighScoreBox");
    // A dashed line across the screen with the label in a panel above it, right of the middle
    // where the strength popups rise and left of the buttons along the right edge.
    GameObject& tag = marker.AddChild("Tag");
    constexpr int kDashes = 12;
    constexpr float kSpan = 3.6f;
    for (int i = 0; i < kDashes; ++i) {
        const float x = kSpan * ((static_cast<float>(i) + 0.5f) / kDashes - 0.5f);
        AddShapePart(tag, "Dash", Shape::Kind::Box, {x, 0.0f, 0.0f}, {0.17f, 0.024f, 0.0f},
                     kMarker);
    }
    // The panel keeps to the upper right, where the right column's buttons leave it room,
    // clear of the middle where the strength popups rise, the highest of them included; it and
    // its text draw over the character and the hat, which often stand at the marker.
    constexpr Vec3 kPanelAt{1.12f, 0.25f, 0.0f};
    constexpr Vec3 kPanelSize{0.95f, 0.38f, 0.0f};
    AddShapePart(tag, "Panel", Shape::Kind::Box, kPanelAt, kPanelSize, kMarkerPanel)
        .GetComponent<Shape>()
        ->overWorld = true;
    GameObject& label = AddShapePart(tag, "Label", Shape::Kind::Label, kPanelAt,
                                     {0.91f, 0.34f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    label.GetComponent<Shape>()->label = "HIGH SCORE:\n0 ft";
    label.GetComponent<Shape>()->overWorld = true;
    auto& size = marker.AddComponent<KeepScreenSize>();
    size.camera = &camera;
    size.referenceDistance = std::abs(values.position.z);
    auto& pin = marker.AddComponent<PinBelowTopEdge>();
    pin.camera = &camera;
    pin.tag = &tag.transform();
    pin.tagTop = kPanelAt.y + kPanelSize.y / 2.0f;
    pin.topPixels = kBelowCounters;
    return marker;
}
