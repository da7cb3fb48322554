#include "platform/ui/HitTree.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

bool HitTree::Add(GameObject& object) {
    const auto at = static_cast<std::uint32_t>(nodes_.size());
    const Graphic* graphic = object.GetComponent<Graphic>();
    const bool window = object.GetComponent<ScrollRect>() != nullptr;
    nodes_.push_back({&object, graphic, window, 0});
    bool needed = graphic || window;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (Add(object.child(i))) needed = true;
    }
    if (!needed) {
        nodes_.resize(at);
        return false;
    }
    nodes_[at].end = static_cast<std::uint32_t>(nodes_.size());
    return true;
}

void HitTree::Hit(GameObject& root, Vec2 point, GameObject*& hit) {
    const std::uint64_t shape = root.tree().shapeChanges();
    if (shape_ != shape) {
        nodes_.clear();
        Add(root);
        shape_ = shape;
    }
    const Node* const nodes = nodes_.data();
    const auto count = static_cast<std::uint32_t>(nodes_.size());
    for (std::uint32_t i = 0; i < count;) {
        const Node& node = nodes[i];
        const bool target = node.graphic && node.graphic->raycastTarget && node.graphic->enabled();
        // Most of an interface is text and pictures that catch nothing and hold nothing that
        // could: whether they are shown changes nothing.
        if (!target && !node.window && node.end == i + 1) {
            ++i;
            continue;
        }
        const GameObject& object = *node.object;
        // Nothing hidden or on its way out is hit, nor anything below it.
        if (!object.activeInHierarchy() || object.destroyPending()) {
            i = node.end;
            continue;
        }
        // Only a target and a window need their rectangle.
        if (target || node.window) {
            const bool inside = ScreenRect::Of(object).Contains(point);
            if (target && inside) hit = node.object;
            // A scroll window's content is hit only inside the window.
            if (node.window && !inside) {
                i = node.end;
                continue;
            }
        }
        ++i;
    }
}

}  // namespace platform
