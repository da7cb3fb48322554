/*
 * Keeps a marker's tag from rising past a set distance below the screen's top edge, by projecting
 * the marker to pixels and lowering the tag by the overshoot. Start places it once, then a
 * coroutine repeats that at the end of every frame.
 */
#include "scenes/PinBelowTopEdge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Screen.h"
#include "platform/world/Camera.h"

void PinBelowTopEdge::Start() {
    Place();  // the first picture already shows it in place
    StartCoroutine(Follow());
}

platform::Routine PinBelowTopEdge::Follow() {
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        Place();
    }
}

void PinBelowTopEdge::Place() {
    const platform::Vec3 marker = transform().position();
    const platform::Vec3 eye = camera->transform().position();
    const float depth = marker.z - eye.z;
    // A marker level with the camera or behind it has no usable projection, so the tag stays where
    // it was.
    if (depth <= 0.0f) return;
    if (camera->fieldOfView != viewedField_) {
        viewedField_ = camera->fieldOfView;
        // Dividing by 360 halves the angle as well as converting it to radians.
        halfView_ = std::tan(viewedField_ * std::numbers::pi_v<float> / 360.0f);
    }
    // As the camera projects: the view spans the 720 pixels above the screen's bottom edge.
    constexpr float kHalfSpan = platform::Screen::kLaidOut.y / 2.0f;
    const float pixelsPerUnit = kHalfSpan / (depth * halfView_);
    const float markerPixels =
        tree().Get<platform::Screen>()->size().y - kHalfSpan - (marker.y - eye.y) * pixelsPerUnit;
    const float scale = transform().localScale().y;
    const float topOfTag = markerPixels - tagTop * scale * pixelsPerUnit;
    const float drop = std::max(0.0f, topPixels - topOfTag);
    // Back from pixels to the marker's scaled units: a drop of 100 at 50 pixels per unit and scale
    // 2 is -1.
    tag->SetLocalPosition({0.0f, -drop / (pixelsPerUnit * scale), 0.0f});
}
