#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/InstanceSlots.h"
#include "platform/core/Scene.h"
#include "platform/core/ViewTemplate.h"
#include "platform/services/Services.h"

namespace platform {

// The scenes, their objects and the components' hooks: creation, activation, the first frame,
// the frame's updates, teardown and the deferred destroys. The engine above it adds the clock,
// the routines, the tweens and the pointer, and runs the frame; the tree knows none of them,
// only that the engine drops the torn-down owners' work before they are freed.
class SceneTree {
  public:
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The tree whose frame or hook is running, for class-wide game code (analytics,
    // configuration lookups, Ins()); none outside them.
    [[nodiscard]] static SceneTree* Current();

    // Makes a tree the current one until the scope ends. The engine opens one for each frame
    // and each hook it dispatches; a test world holds one so game code it calls between frames
    // reaches its instances. Scopes stack per thread; one that ends out of order leaves the
    // others as they were, so nothing is left pointing at a tree that is gone.
    class CurrentScope {
      public:
        explicit CurrentScope(SceneTree& tree);
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
        ~CurrentScope();

      private:
        friend class SceneTree;
        SceneTree* tree_;
        CurrentScope* below_;
        CurrentScope* above_ = nullptr;
    };

    // The instance of a type the current tree publishes; none outside its frames and hooks,
    // or when nothing is published. Class-wide game code reaches its instances through this.
    template <class T>
    [[nodiscard]] static T* CurrentInstance() {
        const SceneTree* tree = Current();
        return tree ? tree->Get<T>() : nullptr;
    }

    // The instance of a type this tree publishes (a registered singleton, the latest pool of
    // a kind, the engine's services and frame parts); none when nothing is published.
    template <class T>
    [[nodiscard]] T* Get() const {
        return instances_.Get<T>();
    }
    template <class T>
    void Set(T* instance) {
        instances_.Set<T>(instance);
    }
    template <class T>
    void Clear(const T* instance) {
        instances_.Clear<T>(instance);
    }

    [[nodiscard]] Services& services() { return services_; }

    // Replaces the active scene at the end of the frame; objects marked to survive stay.
    void LoadScene(std::string name);
    // Loads the first scene at once, before the first frame.
    void Boot(std::string_view name);
    [[nodiscard]] Scene* activeScene() const { return active_.get(); }
    [[nodiscard]] std::string activeSceneName() const {
        return active_ ? active_->name() : std::string();
    }
    [[nodiscard]] Scene& persistentScene() { return persistent_; }
    // Moves a root object into the scene that survives scene changes.
    void DontDestroyOnLoad(GameObject& object);

    // A new root object in the active scene.
    GameObject& CreateObject(std::string name);
    // An active object by name: the active scene first, then the surviving objects.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    // Builds a view template under a parent and returns its root; its components wake at once.
    GameObject& Instantiate(const ViewTemplate& view, GameObject& parent, std::string name = {});
    // Marks an object for removal at the end of the frame; until then it is still a child.
    void Destroy(GameObject& object);
    [[nodiscard]] GameObject* Resolve(ObjectRef ref) const;
    // How many objects have left the tree so far: a pointer resolved while this was the same
    // still points at its live object, so a caller may keep it instead of resolving each frame.
    [[nodiscard]] std::uint64_t removals() const { return removals_; }
    // How many times an object or a component has come or gone so far: a walk of the tree kept
    // while this is the same still meets the same objects, in the same order, with the same
    // components.
    [[nodiscard]] std::uint64_t shapeChanges() const { return shapeChanges_; }

    void SetFocus(bool focused);
    void SetPause(bool paused);
    void Quit();

  protected:
    explicit SceneTree(Services services);
    virtual ~SceneTree();

    // Scenes are made by builders registered under their names.
    void AddScene(std::string name, std::function<void()> build);
    // The first-frame hook of every ready component that has not had it, then the frame hook of
    // every ready one. Components added by a first-frame hook wait for the next frame's updates.
    void UpdateComponents();
    void FlushDestroys();
    // True when a scene was loaded.
    bool ApplySceneLoad();
    // The first-frame hooks of a scene just loaded.
    void StartPending();
    void CompactComponents();
    // Tears every object down and frees it, for the engine going away.
    void TearDownAll();
    // Between an object's teardown and its freeing, for the engine to drop what its torn-down
    // components still had running.
    virtual void ReleaseTornDownOwners() = 0;

  private:
    friend class Component;
    friend class GameObject;

    void Register(GameObject& object) {
        objects_[object.id()] = &object;
        ++shapeChanges_;
    }
    void Unregister(GameObject& object) {
        objects_.erase(object.id());
        ++removals_;
        ++shapeChanges_;
    }
    std::uint64_t NextObjectId() { return nextObjectId_++; }
    void AddComponent(Component& component, bool frameHooks, bool update);
    // Queues the components under root that have not woken yet, in tree order.
    void QueueWaking(GameObject& root);
    // Wakes the components queued from base on, then enables those still active.
    void WakeQueued(std::size_t base);
    void Activate(GameObject& object, bool becameActive);
    // Runs the teardown hooks; the engine drops the owners' work in one sweep afterwards.
    void Teardown(GameObject& object);
    void TeardownScene(Scene& scene);
    // Awake, active and not on its way out: the components that get first-frame and frame hooks.
    static bool Ready(const Component& c);
    template <class Call>
    void Broadcast(Call call);
    // The frame hooks of the updated components from place `from` up to `end`, each checked
    // when its turn comes.
    void UpdateFrom(std::size_t from, std::size_t end);

    Services services_;
    InstanceSlots instances_;

    std::map<std::string, std::function<void()>, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::optional<std::string> pendingScene_;

    std::unordered_map<std::uint64_t, GameObject*> objects_;
    std::uint64_t removals_ = 0;
    std::uint64_t shapeChanges_ = 0;
    std::uint64_t nextObjectId_ = 1;
    std::vector<Component*> components_;  // insertion order; removed ones become null
    std::vector<Component*> unstarted_;   // those with a Start or Update not started, the same way
    std::vector<Component*> updated_;     // those with an Update, the same way
    // Whether a component may have become ready since the last frame's start pass: set by every
    // waking, enabling and showing, so most frames skip that pass. Nothing else makes a
    // component ready, so it also tells when the running list below may be short of one.
    bool startsPending_ = false;
    // The places in updated_ of the components that were ready at the last full update pass:
    // until a start pass runs or the list is compacted, no other one can be ready, so the
    // frame's updates visit these only (and check each again) instead of every pooled one.
    std::vector<std::size_t> running_;
    bool runningStale_ = true;
    bool componentsRemoved_ = false;
    // Components whose hooks are about to run, used as a stack so nested activations share it
    // and a frame's activations allocate nothing once it has grown.
    std::vector<Component*> hookQueue_;
    int building_ = 0;
    std::vector<ObjectRef> pendingDestroys_;
    std::vector<ObjectRef> destroyBatch_;
};

}  // namespace platform
