#include "scenes/BackKeyCloses.h"

#include <ranges>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

void BackKeyCloses::Update() {
    if (!engine().input().GetBackDown()) return;
    for (platform::Button* close : closeButtons | std::views::reverse) {
        if (close->gameObject().activeInHierarchy() && close->interactable) {
            close->Click();
            return;
        }
    }
}
