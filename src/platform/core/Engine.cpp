/*
 * Runs the frame loop over the object trees of two scenes, the active one and the persistent one,
 * and dispatches component hooks. Tick drives input, Start, Update, routines, tweens and timers,
 * and leaves removals and scene changes to the end. Waking, activation and teardown share the
 * awoken_, enabled_ and destroyed_ flags, which decide the hooks a component still gets. Removed
 * entries of components_ become null and are erased at the end of Tick, so positions in it hold
 * during a frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/services/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {

// The innermost open scope on this thread; none outside every frame and hook.
thread_local Engine::CurrentScope* topScope = nullptr;

// Runs call on the object and every descendant, parents first, in child order.
void Walk(GameObject& object, const std::function<void(GameObject&)>& call) {
    call(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), call);
}

// Works from the pivot and ignores rotation; the edges count as inside. A width of 100 with pivot
// 0.5 at x = 200 covers 150 to 250.
bool Contains(const GameObject& object, Vec2 point) {
    const Transform& t = object.transform();
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    Vec2 size = t.RectSize() * Vec2{s.x, s.y};
    Vec2 pivot = t.RectPivot();
    float left = p.x - pivot.x * size.x;
    float bottom = p.y - pivot.y * size.y;
    return point.x >= left && point.x <= left + size.x && point.y >= bottom &&
           point.y <= bottom + size.y;
}

}  // namespace

Engine::CurrentScope::CurrentScope(Engine& engine) : engine_(&engine), below_(topScope) {
    if (below_) below_->above_ = this;
    topScope = this;
}

// Unlinks this scope wherever it sits in the stack. If A lies below B and A ends first, B stays on
// top with nothing below it, and ending B then empties the stack.
Engine::CurrentScope::~CurrentScope() {
    if (above_) {
        above_->below_ = below_;
    } else {
        topScope = below_;
    }
    if (below_) below_->above_ = above_;
}

Engine::Engine(Services services) : services_(services), scheduler_(clock_), tweener_(*this) {
    input_.hitTest_ = [this](Vec2 point) { return HitTest(point); };
}

Engine::~Engine() {
    CurrentScope scope(*this);
    // Components see their teardown while the engine is still whole.
    if (active_) {
        for (std::size_t i = 0; i < active_->rootCount(); ++i) Teardown(active_->root(i));
    }
    for (std::size_t i = 0; i < persistent_.rootCount(); ++i) Teardown(persistent_.root(i));
    active_.reset();
    // Cleared here because members die in reverse order: objects_ would be gone before persistent_
    // released its objects.
    persistent_.roots_.clear();
}

Engine* Engine::Current() {
    return topScope ? topScope->engine_ : nullptr;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

// An unknown name throws at the call, not at the end of the frame. A second call before the load
// replaces the first.
void Engine::LoadScene(std::string name) {
    if (!builders_.contains(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    pendingScene_ = std::move(name);
}

void Engine::Boot(std::string_view name) {
    CurrentScope scope(*this);
    LoadScene(std::string(name));
    ApplySceneLoad();
}

// Works only on a root of the active scene; a child or an object that already survives is left as
// it is. Only the owning pointer moves, so references to the object stay valid.
void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.parent() != nullptr || !active_) return;
    auto& roots = active_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots.end()) return;
    persistent_.roots_.push_back(std::move(*it));
    roots.erase(it);
}

// With no active scene, the new root goes to the persistent one.
GameObject& Engine::CreateObject(std::string name) {
    Scene& scene = active_ ? *active_ : persistent_;
    scene.roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), nullptr));
    return *scene.roots_.back();
}

GameObject* Engine::Find(std::string_view name) const {
    for (const Scene* scene : {static_cast<const Scene*>(active_.get()), &persistent_}) {
        if (!scene) continue;
        GameObject* found = scene->Find(name);
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

GameObject& Engine::Instantiate(const ViewTemplate& view, GameObject& parent, std::string name) {
    CurrentScope scope(*this);
    // While building_ is above 0, AddComponent holds back the hooks, so Awake sees the finished
    // tree. If the template instantiates another under its own root, the count goes 1, 2, 1, 0 and
    // the outermost call wakes both.
    ++building_;
    GameObject& root = parent.AddChild(std::move(name));
    view(root);
    --building_;
    if (building_ == 0) Wake({&root});
    return root;
}

// The flag makes a repeated call harmless. The queue holds a reference and not a pointer, because
// the object may be gone with its parent by the time the queue is flushed.
void Engine::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroys_.push_back(object.ref());
}

GameObject* Engine::Resolve(ObjectRef ref) const {
    auto it = objects_.find(ref.id());
    return it == objects_.end() ? nullptr : it->second;
}

void Engine::AddComponent(Component& component) {
    components_.push_back(&component);
    // During a build or under an inactive object, waking is left to Wake; otherwise the hooks run
    // before this call returns.
    if (building_ == 0 && component.gameObject().activeInHierarchy()) {
        CurrentScope scope(*this);
        component.awoken_ = true;
        component.Awake();
        if (component.enabled_) component.OnEnable();
    }
}

void Engine::Wake(const std::vector<GameObject*>& roots) {
    std::vector<Component*> waking;
    for (GameObject* root : roots) {
        Walk(*root, [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components_) {
                if (!c->awoken_) waking.push_back(c.get());
            }
        });
    }
    // OnEnable waits until the whole batch has had Awake, so it can use what the others set up
    // there. A component skipped below got its OnEnable from the activation that woke it.
    std::vector<Component*> woken;
    for (Component* c : waking) {
        // An earlier Awake may already have woken it, by hiding and showing its object.
        if (c->awoken_) continue;
        c->awoken_ = true;
        c->Awake();
        woken.push_back(c);
    }
    for (Component* c : woken) {
        if (c->enabled_ && !c->destroyed_ && c->gameObject().activeInHierarchy()) c->OnEnable();
    }
}

void Engine::Activate(GameObject& object, bool becameActive) {
    CurrentScope scope(*this);
    // Listed before Wake runs, so a component woken there gets its OnEnable from Wake and not a
    // second one from the last loop.
    std::vector<Component*> awake;
    Walk(object, [&](GameObject& o) {
        if (becameActive && !o.activeInHierarchy()) return;
        for (auto& c : o.components_) {
            if (c->awoken_ && c->enabled_ && !c->destroyed_) awake.push_back(c.get());
        }
    });
    if (!becameActive) {
        for (Component* c : awake) c->OnDisable();
        return;
    }
    // Components that never woke (made under an inactive parent) wake now, with OnEnable.
    Wake({&object});
    for (Component* c : awake) c->OnEnable();
}

// Runs the hooks but frees nothing; the caller releases the objects afterwards. OnDisable goes
// only to components that were active and enabled, OnDestroy to those that ever woke.
void Engine::Teardown(GameObject& object) {
    bool active = object.activeInHierarchy();
    Walk(object, [&](GameObject& o) {
        // By index: a hook may add a component to its own object, which is then torn down too.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (c->destroyed_) continue;
            if (c->awoken_ && active && c->enabled_ && o.activeInHierarchy()) c->OnDisable();
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            scheduler_.StopAll(c);
            // Nulled and not erased, so the positions of the other components do not shift under a
            // loop that walks the list by index.
            std::replace(components_.begin(), components_.end(), c,
                         static_cast<Component*>(nullptr));
        }
    });
}

void Engine::FlushDestroys() {
    // Destroying may destroy more; loop until the queue is empty.
    while (!pendingDestroys_.empty()) {
        std::vector<ObjectRef> batch;
        // The swap lets teardown hooks queue further objects without changing the list being
        // walked.
        batch.swap(pendingDestroys_);
        for (ObjectRef ref : batch) {
            GameObject* object = Resolve(ref);
            // With a parent and its child both queued, in that order, freeing the parent frees the
            // child too, and the child's reference then resolves to null.
            if (!object) continue;
            Teardown(*object);
            auto remove = [object](std::vector<std::unique_ptr<GameObject>>& list) {
                auto it = std::find_if(list.begin(), list.end(),
                                       [&](auto& o) { return o.get() == object; });
                if (it == list.end()) return false;
                list.erase(it);
                return true;
            };
            if (object->parent_) {
                remove(object->parent_->children_);
            } else if (!(active_ && remove(active_->roots_))) {
                remove(persistent_.roots_);
            }
        }
    }
}

void Engine::ApplySceneLoad() {
    if (!pendingScene_) return;
    std::string name = std::move(*pendingScene_);
    // Cleared before any hook or builder runs, so a LoadScene they make stays pending for the next
    // pass and is not lost.
    pendingScene_.reset();
    if (active_) {
        for (std::size_t i = 0; i < active_->rootCount(); ++i) Teardown(active_->root(i));
        active_.reset();
    }
    // Set before the builder runs, because CreateObject adds its roots to active_.
    active_ = std::make_unique<Scene>(name);
    ++building_;
    builders_.at(name)(*this);
    --building_;
    // Every creation hook of the scene runs before any first frame.
    std::vector<GameObject*> roots;
    for (auto& root : active_->roots_) roots.push_back(root.get());
    Wake(roots);
    // Objects destroyed by their own creation hooks are gone before the first frame.
    FlushDestroys();
}

void Engine::EachRoot(const std::function<void(GameObject&)>& call) const {
    if (active_) {
        for (std::size_t i = 0; i < active_->rootCount(); ++i) call(active_->root(i));
    }
    for (std::size_t i = 0; i < persistent_.rootCount(); ++i) call(persistent_.root(i));
}

std::vector<GameObject*> Engine::Canvases() const {
    std::vector<std::pair<int, GameObject*>> found;
    EachRoot([&](GameObject& root) {
        Walk(root, [&](GameObject& o) {
            if (auto* canvas = o.GetComponent<Canvas>(); canvas && o.activeInHierarchy()) {
                found.emplace_back(canvas->sortingOrder, &o);
            }
        });
    });
    // Lowest order first, ties in tree order: orders 1, 0, 1 give the second canvas, then the
    // first, then the third.
    std::stable_sort(found.begin(), found.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<GameObject*> canvases;
    for (auto& [order, o] : found) canvases.push_back(o);
    return canvases;
}

// Each match replaces the one before, so the last wins: a higher canvas over a lower one, a later
// sibling over an earlier one, a child over its parent.
GameObject* Engine::HitTest(Vec2 point) const {
    GameObject* hit = nullptr;
    for (GameObject* canvas : Canvases()) {
        Walk(*canvas, [&](GameObject& o) {
            if (!o.activeInHierarchy() || o.destroyPending()) return;
            auto* graphic = o.GetComponent<Graphic>();
            if (graphic && graphic->raycastTarget && graphic->enabled() && Contains(o, point))
                hit = &o;
        });
    }
    return hit;
}

void Engine::HandlePointer() {
    if (!input_.GetMouseButtonDown() && !input_.GetMouseButtonUp()) return;
    GameObject* hit = input_.UnderPointer();
    // Climbs from the hit graphic to the nearest button or toggle, so pressing a label inside a
    // button counts as pressing the button.
    auto clickableOf = [](GameObject* o) -> GameObject* {
        for (; o; o = o->parent()) {
            if (o->GetComponent<Button>() || o->GetComponent<Toggle>()) return o;
        }
        return nullptr;
    };
    if (input_.GetMouseButtonDown()) {
        if (GameObject* target = clickableOf(hit)) {
            pressedButton_ = target->ref();
            if (auto* button = target->GetComponent<Button>()) button->pressed_ = true;
        }
    }
    // Handled after the press, so a press and release within one frame still click. The pressed
    // object is resolved again because it may have been destroyed in between.
    if (input_.GetMouseButtonUp()) {
        GameObject* pressed = Resolve(pressedButton_);
        pressedButton_ = {};
        if (!pressed) return;
        auto* button = pressed->GetComponent<Button>();
        if (button) button->pressed_ = false;
        // Releasing over anything else cancels the click, though the pressed look is already
        // reset.
        if (clickableOf(hit) != pressed) return;
        if (button) {
            button->Click();
        } else if (auto* toggle = pressed->GetComponent<Toggle>();
                   toggle && toggle->isActiveAndEnabled()) {
            toggle->SetIsOn(!toggle->isOn());
        }
    }
}

void Engine::Broadcast(const std::function<void(Component&)>& call) {
    CurrentScope scope(*this);
    // The count is fixed up front, so components added by a call are not notified. Each entry is
    // read by index because such an addition can reallocate the list.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && c->isActiveAndEnabled()) call(*c);
    }
}

void Engine::Tick(float deltaTime) {
    CurrentScope scope(*this);
    ++frame_;
    // The clock moves first, so everything later in the frame sees the new time.
    clock_.Advance(deltaTime);
    scheduler_.BeginFrame();
    input_.BeginFrame();
    if (services_.mainThread) services_.mainThread->Drain();
    HandlePointer();

    auto ready = [](Component* c) {
        return c && c->awoken_ && c->isActiveAndEnabled() && !c->gameObject().destroyPending();
    };
    // Both passes share this count: a component created during them gets its first Start and
    // Update in the next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (ready(c) && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A component that became ready after its turn in the first pass has not started yet, so
        // its Update waits for the next frame.
        if (ready(c) && c->started_) c->Update();
    }
    scheduler_.ResumeRoutines();
    tweener_.Advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
    scheduler_.RunTimers();
    scheduler_.ResumeEndOfFrame();
    FlushDestroys();
    ApplySceneLoad();
    // Compacted only here, once no pass of this frame is walking the list.
    std::erase(components_, nullptr);
}

void Engine::SetFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SetPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace platform
