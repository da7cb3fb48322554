#pragma once

#include <cstdint>

namespace platform {

class SceneTree;
class GameObject;

// A reference to a scene object that may be destroyed first: ids are never reused, so a
// destroyed target reads as none instead of dangling.
class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(std::uint64_t id) : id_(id) {}

    [[nodiscard]] GameObject* Get(const SceneTree& tree) const;
    [[nodiscard]] std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(ObjectRef, ObjectRef) = default;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace platform
