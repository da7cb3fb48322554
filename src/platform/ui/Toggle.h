#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// An on/off switch. Setting a new value calls the value-changed listeners with it; a click
// flips it.
class Toggle : public Component {
  public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        auto listeners = listeners_;
        for (auto& listener : listeners) listener(on);
    }
    // Sets the value without telling the listeners, as a screen does when it opens.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void AddListener(std::function<void(bool)> listener) {
        listeners_.push_back(std::move(listener));
    }

  private:
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace platform
