#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Vector.h"

namespace platform {

// A material's named float parameters ("_Exposure") and base colour. Shared by reference
// between the objects drawn with it.
class Material {
  public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    // Set on every lift: a parameter already there is found by its name, not copied into a key.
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
    // How many times a float was set: what a reader took while this is the same still holds.
    [[nodiscard]] std::uint64_t changes() const { return changes_; }

    Color color;

  private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::uint64_t changes_ = 0;
};

}  // namespace platform
