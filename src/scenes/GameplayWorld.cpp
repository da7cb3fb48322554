#include "scenes/GameplayWorld.h"

#include <cmath>
#include <string>

#include "lifting/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/Shape.h"
#include "scenes/KeepScreenSize.h"
#include "scenes/MaterialHolder.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Shape;
using platform::Vec3;

constexpr Color kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr Color kShirt{0.93f, 0.33f, 0.30f, 1.0f};
constexpr Color kShorts{0.20f, 0.30f, 0.55f, 1.0f};
constexpr Color kMarker{1.0f, 0.85f, 0.20f, 1.0f};
constexpr Color kSkyBlue{0.45f, 0.72f, 0.95f, 1.0f};

GameObject& Part(GameObject& parent, std::string name, Shape::Kind kind, Vec3 position, Vec3 size,
                 Color color, Vec3 angles = {}) {
    GameObject& part = parent.AddChild(std::move(name));
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(angles);
    auto& shape = part.AddComponent<Shape>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    return part;
}

platform::Transform& Anchor(GameObject& parent, std::string name, Vec3 position) {
    GameObject& anchor = parent.AddChild(std::move(name));
    anchor.transform().SetLocalPosition(position);
    return anchor.transform();
}

// A figure about two units tall standing on its origin, facing the camera; its right hand is on
// the viewer's left.
void BuildFigure(GameObject& player) {
    Part(player, "Leg R", Shape::Kind::Capsule, {-0.13f, 0.42f, 0.0f}, {0.19f, 0.84f, 0.19f},
         kSkin);
    Part(player, "Leg L", Shape::Kind::Capsule, {0.13f, 0.42f, 0.0f}, {0.19f, 0.84f, 0.19f}, kSkin);
    Part(player, "Shorts", Shape::Kind::Box, {0.0f, 0.86f, 0.0f}, {0.5f, 0.26f, 0.3f}, kShorts);
    Part(player, "Body", Shape::Kind::Capsule, {0.0f, 1.22f, 0.0f}, {0.54f, 0.72f, 0.32f}, kShirt);
    Part(player, "Arm R", Shape::Kind::Capsule, {-0.38f, 1.2f, 0.0f}, {0.15f, 0.6f, 0.15f}, kSkin,
         {0.0f, 0.0f, -12.0f});
    Part(player, "Arm L", Shape::Kind::Capsule, {0.38f, 1.2f, 0.0f}, {0.15f, 0.6f, 0.15f}, kSkin,
         {0.0f, 0.0f, 12.0f});
    Part(player, "Head", Shape::Kind::Sphere, {0.0f, 1.78f, 0.0f}, {0.4f, 0.4f, 0.4f}, kSkin);
}

}  // namespace

platform::Camera& BuildCamera(platform::Engine& engine, const SceneValues::Camera& values) {
    GameObject& object = engine.CreateObject("Main Camera");
    object.transform().SetPosition(values.position);
    auto& camera = object.AddComponent<platform::Camera>();
    camera.fieldOfView = values.fieldOfView;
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
    return material;
}

PlayerController& BuildPlayer(platform::Engine& engine, const SceneValues::Player& values) {
    GameObject& player = engine.CreateObject("Player");
    BuildFigure(player);
    auto& controller = player.AddComponent<PlayerController>();
    controller.weightR = &Anchor(player, "WeightR", {-0.44f, 0.88f, -0.12f});
    controller.weightL = &Anchor(player, "WeightL", {0.44f, 0.88f, -0.12f});
    controller.hat = &Anchor(player, "Hat", {0.0f, 1.98f, 0.0f});

    GameObject& scoreBox = player.AddChild("ScoreBox");
    scoreBox.transform().SetLocalPosition({0.0f, 2.15f, 0.0f});
    Part(scoreBox, "Marker", Shape::Kind::Disc, {}, {0.16f, 0.16f, 0.01f}, kMarker);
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
    Part(marker, "Line", Shape::Kind::Line, {}, {1.2f, 0.012f, 0.0f}, kMarker);
    GameObject& label = Part(marker, "Label", Shape::Kind::Label, {0.0f, 0.2f, 0.0f},
                             {1.6f, 0.36f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    label.GetComponent<Shape>()->label = "HIGH SCORE:\n0 ft";
    auto& size = marker.AddComponent<KeepScreenSize>();
    size.camera = &camera;
    size.referenceDistance = std::abs(values.position.z);
    return marker;
}
