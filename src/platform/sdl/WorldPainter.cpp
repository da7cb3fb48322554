/*
 * Draws the world of one frame. It gathers the enabled shapes and a camera from the active and the
 * persistent scene, paints shapes that carry a material as sky, and sorts the others from back to
 * front for the solid painter. Gathering is finished before anything is projected, because the
 * camera may sit on any object. Solids are projected once at their resting place for the order and
 * again, with the figure's stretch, for drawing.
 */
#include "platform/sdl/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Painter.h"
#include "platform/ui/ModelView.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/CameraProjection.h"
#include "platform/world/Material.h"
#include "platform/world/Shape.h"

namespace platform {

namespace {

constexpr Color kNightTop{0.02f, 0.03f, 0.12f, 1.0f};
constexpr Color kNightHorizon{0.09f, 0.11f, 0.27f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kStars = 48;
// Each animation trigger (a lift) gives its figure a short stretch and settle.
constexpr double kStretchSeconds = 0.25;
constexpr float kStretchAmount = 0.04f;
// Between lifts an animated figure breathes: a slow, slight stretch and settle.
constexpr double kBreathSeconds = 3.2;
constexpr float kBreathAmount = 0.012f;

void Collect(GameObject& object, std::vector<const Shape*>& shapes, const Camera*& camera) {
    // A model shown in the interface is drawn there.
    if (!object.activeInHierarchy() || object.GetComponent<ModelView>()) return;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* shape = dynamic_cast<const Shape*>(component.get())) shapes.push_back(shape);
        // The first enabled camera met wins; the active scene is walked before the persistent one.
        if (auto* cam = dynamic_cast<const Camera*>(component.get()); cam && !camera) camera = cam;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), shapes, camera);
}

// A fixed scatter of stars: the same sky every frame.
float Scatter(std::uint32_t n) {
    // Mixes the bits so that neighbouring numbers land far apart. The result runs from 0 to
    // 0.9999, and the unsigned overflow on the way is well defined.
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return static_cast<float>(n % 10000u) / 10000.0f;
}

// How far the shape's figure is stretched by its latest lift, or by its breath between lifts,
// and about which point. Drawing only: the figure's transform is left as it is.
struct LiftStretch {
    Vec3 origin;
    float stretch = 0.0f;
};

LiftStretch StretchOf(const GameObject& object, double now) {
    // The nearest animator at or above the object decides, so the parts below it share one origin
    // and stretch together.
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto* animator = o->GetComponent<Animator>();
        if (!animator) continue;
        const double since = now - animator->lastTriggerTime();
        if (since >= 0.0 && since < kStretchSeconds) {
            // Half a sine wave: nothing at either end and the full 0.04 after 0.125 s.
            const auto phase = static_cast<float>(since / kStretchSeconds * std::numbers::pi);
            return {o->transform().position(), kStretchAmount * std::sin(phase)};
        }
        // Taken from the clock alone, so resting figures breathe in step, between 0.012 shorter
        // and 0.012 taller.
        const auto breath = static_cast<float>(now / kBreathSeconds * 2.0 * std::numbers::pi);
        return {o->transform().position(), kBreathAmount * std::sin(breath)};
    }
    // With no stretch both factors are 1 and the origin cancels out in DrawShape.
    return {};
}

}  // namespace

void WorldPainter::Draw(Engine& engine) {
    std::vector<const Shape*> shapes;
    const Camera* camera = nullptr;
    for (const Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
        if (!scene) continue;
        for (std::size_t i = 0; i < scene->rootCount(); ++i)
            Collect(scene->root(i), shapes, camera);
    }
    const CameraProjection view = CameraProjection::Of(camera, screen_);

    struct Placed {
        float depth;
        const Shape* shape;
    };
    std::vector<Placed> solids;
    for (const Shape* shape : shapes) {
        // The sky fills the screen at once, wherever its object stands, and so lies behind the
        // solids, which are drawn after this loop.
        if (shape->material) {
            DrawSky(*shape->material, shape->color);
            continue;
        }
        if (auto p = view.Project(shape->gameObject().transform().position())) {
            solids.push_back({p->depth, shape});
        }
    }
    // Shapes marked over the world come after all others; within each group the farthest is
    // painted first. Being stable, the sort keeps equal depths in the order they were gathered, so
    // they do not swap between frames.
    std::stable_sort(solids.begin(), solids.end(), [](const Placed& a, const Placed& b) {
        if (a.shape->overWorld != b.shape->overWorld) return b.shape->overWorld;
        return a.depth > b.depth;
    });
    for (const Placed& placed : solids) DrawShape(*placed.shape, view, engine.clock().time());
}

void WorldPainter::DrawSky(const Material& material, Color dayTop) {
    // A material without the value counts as full day.
    const float exposure = std::clamp(material.GetFloat("_Exposure", 1.0f), 0.0f, 1.0f);
    const Color dayHorizon = Lerp(dayTop, kWhite, 0.6f);
    const Color top = Lerp(kNightTop, dayTop, exposure);
    const Color horizon = Lerp(kNightHorizon, dayHorizon, exposure);
    painter_.FillVerticalGradient({0.0f, 0.0f, screen_.x, screen_.y}, top, horizon);

    // Stars fade faster than the daylight grows: at exposure 0.5 they have about 0.35 of their
    // strength, and above about 0.95 they are skipped.
    const float starlight = std::pow(1.0f - exposure, 1.5f);
    if (starlight <= 0.01f) return;
    for (std::uint32_t i = 0; i < kStars; ++i) {
        // Each star takes three numbers of its own, 1 to 3 for the first and 4 to 6 for the next,
        // so place and size are not tied together.
        const float x = Scatter(i * 3u + 1u) * screen_.x;
        // Stars thin out towards the horizon.
        const float y = Scatter(i * 3u + 2u) * Scatter(i * 3u + 2u) * screen_.y * 0.8f;
        // Radii run from 0.6 to 1.7 pixels, and larger stars are brighter: the factor below goes
        // from about 0.68 to 1.
        const float r = 0.6f + Scatter(i * 3u + 3u) * 1.1f;
        painter_.FillEllipse({x, y}, r, r, {1.0f, 1.0f, 0.95f, starlight * (0.5f + r / 3.4f)});
    }
}

void WorldPainter::DrawShape(const Shape& shape, const CameraProjection& view, double now) {
    const Transform& transform = shape.gameObject().transform();
    const LiftStretch pose = StretchOf(shape.gameObject(), now);
    // Growing taller costs half as much in width: a stretch of 0.04 gives 1.04 by 0.98.
    const Vec3 stretch{1.0f - pose.stretch / 2.0f, 1.0f + pose.stretch, 1.0f};
    // The offset from the figure's origin is stretched too, so parts stay joined: one 2 units
    // above it moves to 2.08 at the peak of a lift.
    auto projected = view.Project(pose.origin + (transform.position() - pose.origin) * stretch);
    if (!projected) return;
    const Vec3 scale = transform.lossyScale() * stretch;
    // A mirrored object has a negative scale, which must not become a negative size.
    const float w = std::abs(shape.size.x * scale.x) * projected->pixelsPerUnit;
    const float h = std::abs(shape.size.y * scale.y) * projected->pixelsPerUnit;
    solid_.Draw(shape, {projected->screen.x, projected->screen.y}, {w, h});
}

}  // namespace platform
