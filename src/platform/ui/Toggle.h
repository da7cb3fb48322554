#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// An on/off switch. Setting a new value calls the value-changed listeners with it; a click
// flips it.
class Toggle : public Component {
  public:
    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) listener(on);
    }
    // Sets the value without telling the listeners, as a screen does when it opens.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // Returns the listener's handle for RemoveListener.
    std::size_t AddListener(std::function<void(bool)> listener) {
        listeners_.emplace_back(++lastListener_, std::move(listener));
        return lastListener_;
    }
    void RemoveListener(std::size_t handle) {
        std::erase_if(listeners_, [handle](const auto& entry) { return entry.first == handle; });
    }

  private:
    bool isOn_ = false;
    std::size_t lastListener_ = 0;
    std::vector<std::pair<std::size_t, std::function<void(bool)>>> listeners_;
};

}  // namespace platform
