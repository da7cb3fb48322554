#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

// An animation controller: float parameters and triggers. Only the last trigger is kept: the
// drawn pose follows it, and a session fires thousands.
class Animator : public Component {
  public:
    // Set on every tap: a parameter already there is found by its name, not copied into a key.
    void SetFloat(std::string_view parameter, float value) {
        if (auto it = floats_.find(parameter); it != floats_.end()) {
            it->second = value;
        } else {
            floats_.emplace(parameter, value);
        }
        ++changes_;
    }
    [[nodiscard]] float GetFloat(std::string_view parameter, float fallback = 0.0f) const {
        auto it = floats_.find(parameter);
        return it == floats_.end() ? fallback : it->second;
    }
    void SetTrigger(std::string_view trigger) {
        lastTrigger_ = trigger;
        lastTriggerTime_ = engineTime();
        ++changes_;
    }
    // How many times a parameter or a trigger was set: what a reader took while this is the
    // same still holds, so a per-frame reader need not look its parameters up by name.
    [[nodiscard]] std::uint64_t changes() const { return changes_; }

    // The last trigger fired, empty before the first.
    [[nodiscard]] const std::string& lastTrigger() const { return lastTrigger_; }
    // Game-clock time of the last trigger, for the drawn lift motion.
    [[nodiscard]] double lastTriggerTime() const { return lastTriggerTime_; }

  private:
    [[nodiscard]] double engineTime() const;

    std::map<std::string, float, std::less<>> floats_;
    std::string lastTrigger_;
    double lastTriggerTime_ = -1.0e9;
    std::uint64_t changes_ = 0;
};

}  // namespace platform
