#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace platform {

class Engine;
class GameObject;
class Routine;
class SceneTree;
class Transform;
struct RoutineHandle;
struct Services;

// Base of every behaviour on a scene object. The engine calls the hooks: Awake when the
// component is created in a live scene, Start before its first Update, Update once per frame
// while its object is active, the enable/disable pair on activation changes, the three app
// notifications, and OnDestroy when it is removed.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] SceneTree& tree() const;
    [[nodiscard]] Engine& engine() const;
    [[nodiscard]] Services& services() const;

    // A disabled component gets no Update; its object keeps running others.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Timed routines owned by this component: they stop when it is destroyed. These and the
    // calls below are the time layer's, run by the scheduler the engine publishes.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls on the game clock. A delay of 0 runs on the next frame.
    void Invoke(std::function<void()> call, float delay);
    void InvokeRepeating(std::function<void()> call, float delay, float period);
    void CancelInvoke();

  private:
    friend class GameObject;
    friend class SceneTree;
    friend class Scheduler;

    static constexpr std::size_t kNoFrameHooks = static_cast<std::size_t>(-1);

    GameObject* gameObject_ = nullptr;
    std::size_t index_ = 0;  // the place in the engine's component list
    // The places in the engine's lists of components with frame hooks (a Start or an Update)
    // still to start and with an Update; none for a component without, or started.
    std::size_t unstartedIndex_ = kNoFrameHooks;
    std::size_t updateIndex_ = kNoFrameHooks;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

// Whether a component type declares a Start or an Update of its own. The frame passes visit only
// those components: most are views and data that never run per frame.
template <class T>
constexpr bool kHasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
constexpr bool kHasFrameHooks =
    kHasUpdate<T> || !std::is_same_v<decltype(&T::Start), void (Component::*)()>;

}  // namespace platform
