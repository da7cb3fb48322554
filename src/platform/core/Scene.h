#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// A loaded scene: a name and its root objects, in the order they were made.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::size_t rootCount() const { return roots_.size(); }
    [[nodiscard]] GameObject& root(std::size_t index) const { return *roots_.at(index); }
    // A root or descendant by name, roots first in order, then depth first.
    [[nodiscard]] GameObject* Find(std::string_view name) const;

  private:
    friend class SceneTree;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
