/*
 * Builds the backdrop once, from simple shapes under two root objects: "Scenery", which carries
 * the tint and the motion components, and "Night Sky", which stays apart from both. Depth is
 * layered by z, where a smaller value is nearer the viewer, and steps as small as 0.01 decide
 * which part of a figure covers another. Moving things are built first and their transforms are
 * then handed to the motion component. The sizes of clouds, birds and stars are taken from their
 * height, so they still show when the view has grown to reach them.
 */
#include "scenes/WorldScenery.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "scenes/SceneryLandmarks.h"
#include "scenes/SceneryMotion.h"
#include "scenes/SceneryTint.h"
#include "scenes/ShapePart.h"
#include "scenes/WorldColours.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Shape;
using platform::Vec3;

constexpr Color kHill{0.55f, 0.78f, 0.48f, 1.0f};
constexpr Color kFarHill{0.62f, 0.8f, 0.62f, 1.0f};
constexpr Color kTrunk{0.5f, 0.33f, 0.2f, 1.0f};
constexpr Color kLeaves{0.24f, 0.6f, 0.3f, 1.0f};
constexpr Color kBird{0.2f, 0.22f, 0.3f, 1.0f};
constexpr Color kPlane{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color kPlaneTrim{0.85f, 0.25f, 0.25f, 1.0f};
constexpr Color kPlaneWing{0.78f, 0.8f, 0.86f, 1.0f};
constexpr Color kMoon{0.98f, 0.95f, 0.8f, 1.0f};
constexpr Color kCrater{0.85f, 0.82f, 0.68f, 1.0f};
constexpr Color kStar{1.0f, 0.95f, 0.7f, 1.0f};

// The ground reaches past any view the camera backs away to.
constexpr float kGroundWidth = 400000.0f;
constexpr float kGroundDepth = 200000.0f;

// `base` is the foot of the tree and `height` its full height. The trunk fills the lower 0.6 and
// the crown runs from 0.4 to 1.0, so they overlap: at 3.4 the trunk ends at 2.04 and the crown
// spans 1.36 to 3.4.
void Tree(GameObject& root, Vec3 base, float height) {
    AddShapePart(root, "Trunk", Shape::Kind::Box, base + Vec3{0.0f, height * 0.3f, 0.0f},
                 {height * 0.12f, height * 0.6f, 0.1f}, kTrunk);
    AddShapePart(root, "Crown", Shape::Kind::Sphere, base + Vec3{0.0f, height * 0.7f, -0.01f},
                 {height * 0.62f, height * 0.6f, height * 0.6f}, kLeaves);
}

// Three puffs about a group, sized with their height so each one fills about the same part of
// the view.
GameObject& Cloud(GameObject& root, float x, float y) {
    GameObject& cloud = root.AddChild("Cloud");
    cloud.transform().SetLocalPosition({x, y, 3.0f});
    // A cloud at height 7 gets w = 2.1 and one at 1200 gets 360. The side puffs share a depth
    // because they do not touch, from -0.55w to -0.05w and from 0.075w to 0.525w; the middle one
    // overlaps both and so lies 0.01 nearer.
    const float w = y * 0.3f;
    AddShapePart(cloud, "Puff", Shape::Kind::Disc, {-w * 0.3f, -w * 0.05f, 0.0f},
                 {w * 0.5f, w * 0.32f, 0.1f}, kCloud);
    AddShapePart(cloud, "Puff", Shape::Kind::Disc, {w * 0.3f, -w * 0.06f, 0.0f},
                 {w * 0.45f, w * 0.28f, 0.1f}, kCloud);
    AddShapePart(cloud, "Puff", Shape::Kind::Disc, {0.0f, w * 0.05f, -0.01f},
                 {w * 0.55f, w * 0.4f, 0.1f}, kCloud);
    return cloud;
}

GameObject& Bird(GameObject& root, float x, float y, SceneryMotion& motion) {
    GameObject& bird = root.AddChild("Bird");
    bird.transform().SetLocalPosition({x, y, 2.0f});
    const float w = y * 0.06f;
    // The wings mirror each other and tilt 25 degrees with their outer tips up, making a shallow
    // V. Each is registered with the motion component here, while the bird as a whole is
    // registered by the caller.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& wing =
            AddShapePart(bird, "Wing", Shape::Kind::Capsule, {side * w * 0.4f, 0.0f, 0.0f},
                         {w * 0.9f, w * 0.16f, 0.1f}, kBird, {0.0f, 0.0f, side * 25.0f});
        motion.AddWing(wing.transform());
    }
    return bird;
}

// The parts are shares of the length and step forward by 0.01 from tail to body, stripe and wing,
// so each covers the one before. The tail is at the positive x end, so the nose points towards
// negative x. A length of 60 gives a body 9.6 high.
GameObject& Plane(GameObject& root, Vec3 at, float length) {
    GameObject& plane = root.AddChild("Airliner");
    plane.transform().SetLocalPosition(at);
    AddShapePart(plane, "Tail", Shape::Kind::Box, {length * 0.42f, length * 0.12f, 0.0f},
                 {length * 0.12f, length * 0.24f, 0.1f}, kPlaneTrim, {0.0f, 0.0f, -20.0f});
    AddShapePart(plane, "Body", Shape::Kind::Capsule, {0.0f, 0.0f, -0.01f},
                 {length, length * 0.16f, 0.1f}, kPlane);
    AddShapePart(plane, "Stripe", Shape::Kind::Box, {0.0f, -length * 0.01f, -0.02f},
                 {length * 0.7f, length * 0.03f, 0.1f}, kPlaneTrim);
    AddShapePart(plane, "Wing", Shape::Kind::Capsule, {length * 0.05f, -length * 0.06f, -0.03f},
                 {length * 0.14f, length * 0.42f, 0.1f}, kPlaneWing, {0.0f, 0.0f, -35.0f});
    return plane;
}

}  // namespace

void BuildScenery(platform::Engine& engine, const platform::Material& sky) {
    GameObject& root = engine.CreateObject("Scenery");
    // Keeps the material's address, so the sky has to outlive the scenery.
    root.AddComponent<SceneryTint>().sky = &sky;

    // Both hills are centred on the ground line, and the nearer ground hides their lower halves: 4
    // of the far hill's 8 units show, and 3.25 of the near one's 6.5.
    AddShapePart(root, "Far Hill", Shape::Kind::Sphere, {9.0f, 0.0f, 9.0f}, {18.0f, 8.0f, 1.0f},
                 kFarHill);
    AddShapePart(root, "Hill", Shape::Kind::Sphere, {-8.0f, 0.0f, 6.0f}, {14.0f, 6.5f, 1.0f},
                 kHill);
    Tree(root, {4.2f, 0.0f, 4.0f}, 3.4f);
    Tree(root, {-2.9f, 0.0f, 1.6f}, 2.4f);
    Tree(root, {2.7f, 0.0f, 1.2f}, 2.0f);
    // Centred half its depth below zero, which puts its upper edge exactly at y = 0, where the
    // trees stand.
    AddShapePart(root, "Ground", Shape::Kind::Box, {0.0f, -kGroundDepth / 2.0f, 0.6f},
                 {kGroundWidth, kGroundDepth, 0.1f}, kGrass);
    // A strip from -0.2 to 0 along the ground's upper edge, 0.1 nearer so that it is not hidden by
    // the ground.
    AddShapePart(root, "Grass Edge", Shape::Kind::Box, {0.0f, -0.1f, 0.5f},
                 {kGroundWidth, 0.2f, 0.1f}, kGrassEdge);

    // Clouds at every height drift with the wind; each layer a little faster than the one
    // below, as a share of its own size.
    auto& motion = root.AddComponent<SceneryMotion>();
    // Both motion numbers are proportional to the height, just as the cloud's size is: height 7
    // gives 0.14 and 8.4 for a cloud with w = 2.1, height 1200 gives 24 and 1440 for w = 360.
    for (const auto& [x, y] : {std::pair{-2.0f, 7.0f},
                               {4.0f, 14.0f},
                               {-7.0f, 26.0f},
                               {12.0f, 45.0f},
                               {-20.0f, 80.0f},
                               {30.0f, 140.0f},
                               {-60.0f, 240.0f},
                               {90.0f, 420.0f},
                               {-150.0f, 700.0f},
                               {260.0f, 1200.0f}})
        motion.Add(Cloud(root, x, y).transform(), y * 0.02f, y * 1.2f);
    // The three birds get the same motion numbers and differ only in place and size, from 5.7 at
    // height 95 to about 6.5 at 108.
    for (const auto& [x, y] : {std::pair{-18.0f, 95.0f}, {-10.0f, 100.0f}, {-14.0f, 108.0f}})
        motion.Add(Bird(root, x, y, motion).transform(), 3.0f, 70.0f, 1.5f);
    // The airliner crosses the middle of the view of the heights it belongs to, clear of the
    // counters along the top.
    motion.Add(Plane(root, {-60.0f, 190.0f, 2.0f}, 60.0f).transform(), 18.0f, 420.0f);

    // The night sky keeps its own light.
    GameObject& night = engine.CreateObject("Night Sky");
    // Takes both roots, so it can run only after the night object exists.
    BuildLandmarks(root, night);
    AddShapePart(night, "Moon", Shape::Kind::Disc, {160.0f, 1000.0f, 5.0f}, {90.0f, 90.0f, 0.1f},
                 kMoon);
    // The craters lie 0.01 nearer than the moon and well inside its radius of 45, so they show on
    // its face.
    AddShapePart(night, "Crater", Shape::Kind::Disc, {145.0f, 1012.0f, 4.99f}, {20.0f, 17.0f, 0.1f},
                 kCrater);
    AddShapePart(night, "Crater", Shape::Kind::Disc, {175.0f, 985.0f, 4.99f}, {13.0f, 11.0f, 0.1f},
                 kCrater);
    // A star's width is 0.018 of its height, 7.56 at 420 and 46.8 at 2600, so the high ones do not
    // shrink to nothing in the wider view.
    for (const auto& [x, y] : {std::pair{-110.0f, 420.0f},
                               {90.0f, 560.0f},
                               {-260.0f, 1300.0f},
                               {380.0f, 1800.0f},
                               {-150.0f, 2600.0f}})
        AddShapePart(night, "Star", Shape::Kind::Sphere, {x, y, 5.0f},
                     {y * 0.018f, y * 0.018f, 0.1f}, kStar);
}
