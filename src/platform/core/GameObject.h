#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Transform.h"

namespace platform {

class Engine;
class SceneTree;

// A scene object: a name, an active flag, a transform, components and ordered children.
// It owns both its components and its children; children keep the order they were added in,
// since game code addresses them by index.
class GameObject {
  public:
    GameObject(SceneTree& tree, std::string name, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] bool activeSelf() const { return active_; }
    // Kept up to date as this object and its parents are shown and hidden.
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject& child(std::size_t index) const { return *children_.at(index); }
    // A new child at the end of the child list.
    GameObject& AddChild(std::string name);
    // A direct or deeper descendant by name, depth first; nullptr when there is none.
    [[nodiscard]] GameObject* FindDescendant(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), kHasFrameHooks<T>, kHasUpdate<T>);
        return ref;
    }

    // The first live component of the type, found once by its dynamic type and then remembered
    // until the object's components change.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        const void* type = &kLookupKey<T>;
        for (const Lookup& lookup : lookups_) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found = t;
                break;
            }
        }
        lookups_.push_back({type, found});
        return found;
    }

    // This object's or the first descendant's component, depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_) {
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

    [[nodiscard]] std::uint64_t id() const { return id_; }
    [[nodiscard]] ObjectRef ref() const { return ObjectRef(id_); }
    [[nodiscard]] SceneTree& tree() const { return *tree_; }
    // The tree as the engine that runs its frames.
    [[nodiscard]] Engine& engine() const;
    // Marked by Destroy; the object stays in its parent until the end of the frame.
    [[nodiscard]] bool destroyPending() const { return destroyPending_; }

  private:
    friend class SceneTree;

    struct Lookup {
        const void* type;
        void* found;  // a T*, or null when the object has none
    };
    // One per type, its address naming the type in the lookup cache.
    template <class T>
    static constexpr char kLookupKey = 0;

    void Attach(std::unique_ptr<Component> component, bool frameHooks, bool update);
    void SetHierarchyActive(bool active);

    SceneTree* tree_;
    std::string name_;
    GameObject* parent_;
    std::uint64_t id_;
    bool active_ = true;
    bool activeInHierarchy_;
    bool destroyPending_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable std::vector<Lookup> lookups_;
};

}  // namespace platform
