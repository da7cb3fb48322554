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

#include "platform/core/Input.h"
#include "platform/core/InstanceSlots.h"
#include "platform/core/Scene.h"
#include "platform/core/ViewTemplate.h"
#include "platform/services/Services.h"
#include "platform/time/GameClock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Tweener.h"

namespace platform {

class PointerRouter;

// The frame loop and the scenes. One frame, Tick(dt):
//   input → Start of new components → Update of every active component → routines waiting for
//   the next frame or elapsed seconds → tweens → delayed and repeating calls → routines waiting
//   for the end of the frame → deferred destroys → a pending scene load.
// A routine that throws does not cut the frame short: the frame completes, the failure is logged
// with the routine's owner, and Tick then throws RoutineFailure for the backend to decide on.
// Focus, pause and quit come from the backend between frames.
class Engine {
  public:
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(Services services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine whose frame or hook is running, for class-wide game code (analytics,
    // configuration lookups, Ins()); none outside them.
    [[nodiscard]] static Engine* Current();

    // Makes an engine the current one until the scope ends. The engine opens one for each frame
    // and each hook it dispatches; a test world holds one so game code it calls between frames
    // reaches its instances. Scopes stack per thread; one that ends out of order leaves the
    // others as they were, so nothing is left pointing at an engine that is gone.
    class CurrentScope {
      public:
        explicit CurrentScope(Engine& engine);
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
        ~CurrentScope();

      private:
        friend class Engine;
        Engine* engine_;
        CurrentScope* below_;
        CurrentScope* above_ = nullptr;
    };

    // The instance of a type the current engine publishes; none outside its frames and hooks,
    // or when nothing is published. Class-wide game code reaches its instances through this.
    template <class T>
    [[nodiscard]] static T* CurrentInstance() {
        const Engine* engine = Current();
        return engine ? engine->Get<T>() : nullptr;
    }

    // The instance of a type this engine publishes (a registered singleton, the latest pool of
    // a kind, the engine's services); none when nothing is published.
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

    Services& services() { return services_; }
    GameClock& clock() { return clock_; }
    const GameClock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweener() { return tweener_; }
    Input& input() { return input_; }
    // Routes the frame's press and release and keeps the canvases, for the renderer too.
    PointerRouter& pointerRouter() { return *pointerRouter_; }
    const PointerRouter& pointerRouter() const { return *pointerRouter_; }
    std::uint64_t frameCount() const { return frame_; }

    // Scenes are made by builders registered under their names.
    void RegisterScene(std::string name, SceneBuilder builder);
    // Replaces the active scene at the end of the frame; objects marked to survive stay.
    void LoadScene(std::string name);
    // Loads the first scene at once, before the first frame.
    void Boot(std::string_view name);
    Scene* activeScene() const { return active_.get(); }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    Scene& persistentScene() { return persistent_; }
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

    void Tick(float deltaTime);
    void SetFocus(bool focused);
    void SetPause(bool paused);
    void Quit();

  private:
    friend class Component;
    friend class GameObject;

    void Register(GameObject& object) { objects_[object.id()] = &object; }
    void Unregister(GameObject& object) { objects_.erase(object.id()); }
    std::uint64_t NextObjectId() { return nextObjectId_++; }
    void AddComponent(Component& component, bool frameHooks, bool update);
    // Queues the components under root that have not woken yet, in tree order.
    void QueueWaking(GameObject& root);
    // Wakes the components queued from base on, then enables those still active.
    void WakeQueued(std::size_t base);
    void Activate(GameObject& object, bool becameActive);
    // Runs the teardown hooks; the scheduler drops the owners' work in one sweep afterwards.
    void Teardown(GameObject& object);
    void TeardownScene(Scene& scene);
    void FlushDestroys();
    // True when a scene was loaded.
    bool ApplySceneLoad();
    // Awake, active and not on its way out: the components that get first-frame and frame hooks.
    static bool Ready(const Component& c);
    // The first-frame hook of every awake, active component that has not had it.
    void StartPending();
    void CompactComponents();
    void ReportRoutineFailures();
    template <class Call>
    void Broadcast(Call call);

    Services services_;
    InstanceSlots instances_;
    GameClock clock_;
    Scheduler scheduler_;
    Tweener tweener_;
    Input input_;
    std::unique_ptr<PointerRouter> pointerRouter_;
    std::uint64_t frame_ = 0;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::optional<std::string> pendingScene_;

    std::unordered_map<std::uint64_t, GameObject*> objects_;
    std::uint64_t nextObjectId_ = 1;
    std::vector<Component*> components_;  // insertion order; removed ones become null
    std::vector<Component*> framed_;      // those with a Start or Update, the same way
    std::vector<Component*> updated_;     // those with an Update, the same way
    // Whether a component with a Start may have become ready to start since the last frame's
    // start pass: set by every waking, enabling and showing, so most frames skip that pass.
    bool startsPending_ = false;
    bool componentsRemoved_ = false;
    // Components whose hooks are about to run, used as a stack so nested activations share it
    // and a frame's activations allocate nothing once it has grown.
    std::vector<Component*> hookQueue_;
    int building_ = 0;
    std::vector<ObjectRef> pendingDestroys_;
    std::vector<ObjectRef> destroyBatch_;
};

}  // namespace platform
