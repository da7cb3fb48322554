/*
 * Bobs the hand while counting taps, then saves the done flag and hides its own object; on a later
 * run Start finds the flag and hides it at once.
 */
#include "scenes/FirstTimeHint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/time/Turns.h"

namespace {

constexpr float kBobPixels = 10.0f;
constexpr double kBobsPerSecond = 1.2;

}  // namespace

void FirstTimeHint::Start() {
    if (services().store->GetInt(kDoneKey, 0) == 1) {
        gameObject().SetActive(false);
        return;
    }
    handHome_ = hand->anchoredPosition();
}

void FirstTimeHint::Update() {
    const platform::Input& input = engine().input();
    // A tap over the interface fails before ++taps_, so it is not counted. The count itself is not
    // saved: closing the game after two taps starts again from zero.
    if (input.GetMouseButtonDown() && !input.pointerOverInterface() && ++taps_ >= kTaps) {
        services().store->SetInt(kDoneKey, 1);
        gameObject().SetActive(false);
        return;
    }
    // Offset from the saved home, not the current position, so the bobbing cannot drift.
    hand->SetAnchoredPosition(
        handHome_ +
        platform::Vec2{0.0f, kBobPixels * static_cast<float>(platform::SineAt(
                                              engine().clock().time(), kBobsPerSecond))});
}
