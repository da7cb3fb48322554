/*
 * Keeps an object's children, components and cached shown state. Each change settles the object's
 * own data first, then goes to SceneTree, which runs the component hooks.
 */
#include "platform/core/GameObject.h"

#include "platform/core/SceneTree.h"

namespace platform {

GameObject::GameObject(SceneTree& tree, std::string name, GameObject* parent)
    : tree_(&tree),
      name_(std::move(name)),
      parent_(parent),
      id_(tree.NextObjectId()),
      activeInHierarchy_(parent == nullptr || parent->activeInHierarchy_),
      transform_(*this) {
    tree.Register(*this);
}

GameObject::~GameObject() {
    children_.clear();
    components_.clear();
    tree_->Unregister(*this);
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    const bool wasActive = activeInHierarchy_;
    active_ = active;
    const bool isActive = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // Under a hidden parent only the object's own flag changes: both states are false, so no hook
    // runs.
    if (wasActive == isActive) return;
    SetHierarchyActive(isActive);
    tree_->Activate(*this, isActive);
}

void GameObject::SetHierarchyActive(bool active) {
    activeInHierarchy_ = active;
    for (auto& child : children_) {
        // A child switched off itself is already inactive with everything below it, so its branch
        // stays as it is.
        if (child->active_) child->SetHierarchyActive(active);
    }
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(*tree_, std::move(name), this));
    return *children_.back();
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        // Nothing under an object marked for removal is found: it goes with it.
        if (c->destroyPending()) continue;
        if (c->name() == name) return c.get();
        if (GameObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, bool frameHooks, bool update) {
    // Set before the tree is told, since its AddComponent may call Awake at once.
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // A remembered null for this type would otherwise hide the new component, even from its own
    // Awake.
    lookups_.clear();
    tree_->AddComponent(ref, frameHooks, update);
}

}  // namespace platform
