#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// An animation controller: float parameters and triggers. Fired triggers are kept in order so
// the renderer can play them and tests can read them.
class Animator : public Component {
  public:
    void SetFloat(std::string_view parameter, float value) {
        floats_[std::string(parameter)] = value;
    }
    float GetFloat(std::string_view parameter, float fallback = 0.0f) const {
        auto it = floats_.find(parameter);
        return it == floats_.end() ? fallback : it->second;
    }
    void SetTrigger(std::string_view trigger) {
        triggers_.emplace_back(trigger);
        lastTriggerTime_ = engineTime();
    }

    const std::vector<std::string>& triggers() const { return triggers_; }
    // Game-clock time of the last trigger, for the drawn lift motion.
    double lastTriggerTime() const { return lastTriggerTime_; }

  private:
    double engineTime() const;

    std::map<std::string, float, std::less<>> floats_;
    std::vector<std::string> triggers_;
    double lastTriggerTime_ = -1.0e9;
};

}  // namespace platform
