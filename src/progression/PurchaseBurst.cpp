/*
 * Animates a ring of pooled sparks flying out from an interface element. Play fixes the centre and
 * colour, restarts the clock and shows the sparks; Update then advances the clock and has Place
 * lay them out for the elapsed share of the duration, hiding them at the end. Each layout is
 * computed from that share alone, so nothing carries over from an earlier frame or burst.
 */
#include "progression/PurchaseBurst.h"

#include <cmath>
#include <numbers>

#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"

namespace {

// Every other spark flies this share of the reach, smaller and in a lighter shade, so a dark
// item's burst still shows on a dark panel.
constexpr float kNearShare = 0.6f;
constexpr float kLighten = 0.55f;

// Moves each channel 55% of the way to white: 0.2 becomes 0.64, and 1 stays 1. Alpha is kept.
platform::Color Lighter(platform::Color colour) {
    const auto towardsWhite = [](float channel) { return channel + (1.0f - channel) * kLighten; };
    return {towardsWhite(colour.r), towardsWhite(colour.g), towardsWhite(colour.b), colour.a};
}

}  // namespace

// Anchoring to the bottom-left corner makes a spark's position use the same origin as centre_. One
// size is kept for all sparks, that of the last one prepared.
void PurchaseBurst::Prepare(platform::GameObject& spark) {
    platform::RectTransform& rect = *spark.transform().rect();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    sparkSize_ = rect.sizeDelta();
}

void PurchaseBurst::Play(const platform::GameObject& near, platform::Color colour) {
    centre_ = platform::ScreenRect::Of(near).Centre() - platform::ScreenRect::Of(gameObject()).min;
    colour_ = colour;
    elapsed_ = 0.0f;
    for (platform::GameObject* spark : pooledObjects) spark->SetActive(true);
    Place(0.0f);
}

// The second check sees the time just added: 0.59 s plus 0.02 passes a duration of 0.6, so the
// sparks are hidden and Place is not given a share of 1 or more.
void PurchaseBurst::Update() {
    if (!playing()) return;
    elapsed_ += engine().clock().deltaTime();
    if (playing()) {
        Place(elapsed_ / duration);
        return;
    }
    for (platform::GameObject* spark : pooledObjects) spark->SetActive(false);
}

// Halfway, flown is 0.875, so with a reach of 90 the far sparks are 78.75 out and the near ones
// 47.25; size is at 70% and alpha at 75%.
void PurchaseBurst::Place(float progress) {
    const float flown = 1.0f - std::pow(1.0f - progress, 3.0f);  // fast out, settling
    const float left = 1.0f - progress;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(pooledObjects.size());
    for (std::size_t i = 0; i < pooledObjects.size(); ++i) {
        platform::GameObject& spark = *pooledObjects[i];
        const bool near = i % 2 == 1;
        const float share = near ? kNearShare : 1.0f;
        const float angle = static_cast<float>(i) * step;
        platform::RectTransform& rect = *spark.transform().rect();
        rect.SetAnchoredPosition(centre_ + platform::Vec2{std::cos(angle), std::sin(angle)} *
                                               (reach * share * flown));
        rect.SetSizeDelta(sparkSize_ * (share * (0.4f + 0.6f * left)));
        platform::Image& image = *spark.GetComponent<platform::Image>();
        image.color = near ? Lighter(colour_) : colour_;
        // Must follow the colour assignment, which overwrites the alpha too.
        image.SetAlpha(colour_.a * (1.0f - progress * progress));
    }
}
