/*
 * Reaches the engine, tree and services through the owning object, and turns changes of the
 * enabled flag into hooks.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"

namespace platform {

Transform& Component::transform() const {
    return gameObject_->transform();
}
SceneTree& Component::tree() const {
    return gameObject_->tree();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
Services& Component::services() const {
    return tree().services();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) tree().startsPending_ = true;
    // A component that has not woken, or whose object is inactive, only records the flag; OnEnable
    // then comes with waking or activation.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    SceneTree::CurrentScope scope(tree());
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

}  // namespace platform
