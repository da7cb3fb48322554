#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

class GameObject;
class Graphic;

// One canvas's tree as the hit test walks it, kept flat in drawing order: every object with a
// graphic or a scroll window, and the objects above them, each with its graphic found once. The
// rest of the tree, where nothing can be hit, is left out. Taken again whenever objects or
// components have come or gone; what may change without that (being shown or hidden, marked
// for removal, a graphic's raycastTarget and enabled flags, every rectangle) is read at each test.
class HitTree {
  public:
    // The topmost target under the point in root's tree, later children drawn over earlier
    // ones, into hit; hit is left as it was when there is none.
    void Hit(GameObject& root, Vec2 point, GameObject*& hit);

  private:
    struct Node {
        GameObject* object;
        const Graphic* graphic;  // none when the object has none
        bool window;             // a scroll window, which clips what lies below it
        std::uint32_t end;       // the node after the object's part of the tree
    };

    // Adds the object and what below it a hit test needs; false when that is nothing.
    bool Add(GameObject& object);

    std::vector<Node> nodes_;
    std::optional<std::uint64_t> shape_;  // the tree's shape the nodes were taken at
};

}  // namespace platform
