#include "scenes/BackKeyCloses.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

void BackKeyCloses::Update() {
    if (!engine().input().GetBackDown()) return;
    // Backwards without std::views, which the web build's library and clang lack.
    for (auto it = closeButtons.rbegin(); it != closeButtons.rend(); ++it) {
        platform::Button* close = *it;
        if (close->gameObject().activeInHierarchy() && close->interactable) {
            close->Click();
            return;
        }
    }
}
