#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// A pressable interface element: a press and release over its rectangle calls the listeners
// in the order they were added. Its own graphic (on the same object) is what the pointer hits.
class Button : public Component {
  public:
    bool interactable = true;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // What a click does; the engine calls it, tests may too.
    void Click() {
        if (!interactable || !isActiveAndEnabled()) return;
        auto listeners = listeners_;  // a listener may rebind the button
        for (auto& listener : listeners) listener();
    }
    // Held down by the pointer right now: drawn darker.
    [[nodiscard]] bool pressed() const { return pressed_; }

  private:
    friend class PointerRouter;
    bool pressed_ = false;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
