/*
 * Looks the id up in the tree; an unknown one gives nullptr.
 */
#include "platform/core/ObjectRef.h"

#include "platform/core/SceneTree.h"

namespace platform {

GameObject* ObjectRef::Get(const SceneTree& tree) const {
    return tree.Resolve(*this);
}

}  // namespace platform
