/*
 * Finds objects by name in two passes, so a later root wins over an earlier root's descendant of
 * the same name.
 */
#include "platform/core/Scene.h"

namespace platform {

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->name() == name && !root->destroyPending()) return root.get();
    }
    for (const auto& root : roots_) {
        if (root->destroyPending()) continue;
        if (GameObject* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace platform
