#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {

// The nearest object from here up that a click acts on.
GameObject* ClickableOf(GameObject* object) {
    for (; object; object = object->parent()) {
        if (object->GetComponent<Button>() || object->GetComponent<Toggle>()) return object;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::CancelPress() {
    if (GameObject* pressed = tree_.Resolve(pressed_)) {
        if (auto* button = pressed->GetComponent<Button>()) button->pressed_ = false;
    }
    pressed_ = {};
}

void PointerRouter::AddCanvas(Canvas& canvas) {
    canvases_.push_back({&canvas, nextOrder_++, {}});
}

void PointerRouter::RemoveCanvas(const Canvas& canvas) {
    std::erase_if(canvases_, [&](const Entry& e) { return e.canvas == &canvas; });
}

void PointerRouter::Sort() const {
    auto before = [](const Entry& a, const Entry& b) {
        return a.canvas->sortingOrder != b.canvas->sortingOrder
                   ? a.canvas->sortingOrder < b.canvas->sortingOrder
                   : a.order < b.order;
    };
    if (!std::is_sorted(canvases_.begin(), canvases_.end(), before))
        std::sort(canvases_.begin(), canvases_.end(), before);
}

std::vector<GameObject*> PointerRouter::Canvases() const {
    Sort();
    std::vector<GameObject*> active;
    for (const Entry& e : canvases_) {
        if (e.canvas->gameObject().activeInHierarchy()) active.push_back(&e.canvas->gameObject());
    }
    return active;
}

GameObject* PointerRouter::HitTest(Vec2 point) const {
    Sort();
    GameObject* hit = nullptr;
    for (Entry& e : canvases_) e.hits.Hit(e.canvas->gameObject(), point, hit);
    return hit;
}

void PointerRouter::Route(const Input& input) {
    // The element under the pointer is looked up only when a press or a release acts on it: a
    // release with nothing pressed (a tap on the world) asks for none.
    if (input.GetMouseButtonDown()) {
        if (GameObject* target = ClickableOf(input.UnderPointer())) {
            pressed_ = target->ref();
            // A button that cannot be clicked shows no press either.
            if (auto* button = target->GetComponent<Button>(); button && button->interactable)
                button->pressed_ = true;
        }
    }
    if (input.GetMouseButtonUp()) {
        GameObject* pressed = tree_.Resolve(pressed_);
        pressed_ = {};
        if (!pressed) return;
        auto* button = pressed->GetComponent<Button>();
        if (button) button->pressed_ = false;
        if (ClickableOf(input.UnderPointer()) != pressed) return;
        if (button) {
            button->Click();
        } else if (auto* toggle = pressed->GetComponent<Toggle>();
                   toggle && toggle->isActiveAndEnabled()) {
            toggle->SetIsOn(!toggle->isOn());
        }
    }
}

}  // namespace platform
