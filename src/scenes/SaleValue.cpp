#include "scenes/SaleValue.h"

#include "lifting/PlayerController.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"

void SaleValue::Update() {
    // Written again only when the strength changes, which is at most once a lift.
    if (!player->gameManager || player->currentStrength == shown_) return;
    shown_ = player->currentStrength;
    amount->text = player->gameManager->FormatNumber(shown_);
}
