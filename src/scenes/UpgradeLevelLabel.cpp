/*
 * Compares the saved level with the last one shown on every update and rebuilds the text only on a
 * change.
 */
#include "scenes/UpgradeLevelLabel.h"

#include <string>

#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"

void UpgradeLevelLabel::Update() {
    const int level = services().store->GetInt(levelKey, 1);
    if (level == shown_) return;
    shown_ = level;
    text->text = "Lv " + std::to_string(level);
}
