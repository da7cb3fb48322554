/*
 * Scales the colours of all shapes in a subtree by the sky material's exposure. Start gathers the
 * shapes once with their colours, and Update multiplies those kept day colours rather than the
 * current ones, so the dimming does not build up. Shapes added after Start are not tinted, and sky
 * must be set before the first Update.
 */
#include "scenes/SceneryTint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/world/Material.h"
#include "platform/world/Shape.h"

namespace {

// How much light the scenery keeps under a full night sky.
constexpr float kNightLight = 0.3f;

void CollectShapes(platform::GameObject& object, std::vector<platform::Shape*>& out) {
    if (auto* shape = object.GetComponent<platform::Shape>()) out.push_back(shape);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectShapes(object.child(i), out);
}

}  // namespace

void SceneryTint::Start() {
    std::vector<platform::Shape*> found;
    CollectShapes(gameObject(), found);
    for (platform::Shape* shape : found) shapes_.push_back({shape, shape->color});
}

void SceneryTint::Update() {
    if (sky == readFrom_ && sky->changes() == readChanges_) return;
    readFrom_ = sky;
    readChanges_ = sky->changes();
    const float exposure = std::clamp(sky->GetFloat("_Exposure", 1.0f), 0.0f, 1.0f);
    // Exposure 0.5 gives 0.3 + 0.7 * 0.5 = 0.65, and blue then keeps 0.7475.
    const float light = kNightLight + (1.0f - kNightLight) * exposure;
    if (light == light_) return;
    light_ = light;
    for (const Tinted& tinted : shapes_) {
        const platform::Color day = tinted.day;
        // Blue fades a little slower: night light is bluish.
        tinted.shape->color = {day.r * light, day.g * light, day.b * std::min(1.0f, light * 1.15f),
                               day.a};
    }
}
