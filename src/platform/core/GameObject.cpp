#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name, GameObject* parent)
    : engine_(&engine),
      name_(std::move(name)),
      parent_(parent),
      id_(engine.NextObjectId()),
      transform_(*this) {
    engine.Register(*this);
}

GameObject::~GameObject() {
    children_.clear();
    components_.clear();
    engine_->Unregister(*this);
}

bool GameObject::activeInHierarchy() const {
    return active_ && (parent_ == nullptr || parent_->activeInHierarchy());
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    bool isActive = activeInHierarchy();
    if (wasActive != isActive) engine_->Activate(*this, isActive);
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(*engine_, std::move(name), this));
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

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->AddComponent(ref);
}

}  // namespace platform
