#include "scenes/SellingOfferWait.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lifting/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

void SellingOfferWait::Update() {
    const bool away = !player->sellingBoost->activeSelf();
    const double now = engine().clock().time();
    if (!away) {
        card->SetActive(false);
        shownSeconds_ = -1;
        return;
    }
    // The button went away in a frame before this one: its wait started then.
    if (!card->activeSelf()) awaySince_ = now - engine().clock().deltaTime();
    card->SetActive(true);
    const double left = player->sellingBoostCountdown - (now - awaySince_);
    const int seconds = std::max(0, static_cast<int>(std::ceil(left)));
    // Written only when the second changes: no text built every frame.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    label->text = "NEXT OFFER\nIN " + std::to_string(seconds) + " s";
}
