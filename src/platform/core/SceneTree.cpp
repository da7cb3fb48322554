#include "platform/core/SceneTree.h"

#include <algorithm>
#include <stdexcept>

#include "platform/services/BetweenFrames.h"

namespace platform {

namespace {

// The innermost open scope on this thread; none outside every frame and hook.
thread_local SceneTree::CurrentScope* topScope = nullptr;

// Runs call on the object and every descendant, parents first, in child order.
template <class Call>
void Walk(GameObject& object, Call& call) {
    call(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), call);
}

// Gives the hook queue back its entries from base on, also when a hook throws.
class QueueMark {
  public:
    explicit QueueMark(std::vector<Component*>& queue) : queue_(queue), base_(queue.size()) {}
    QueueMark(const QueueMark&) = delete;
    QueueMark& operator=(const QueueMark&) = delete;
    ~QueueMark() { queue_.resize(base_); }
    std::size_t base() const { return base_; }

  private:
    std::vector<Component*>& queue_;
    std::size_t base_;
};

}  // namespace

SceneTree::CurrentScope::CurrentScope(SceneTree& tree) : tree_(&tree), below_(topScope) {
    if (below_) below_->above_ = this;
    topScope = this;
}

SceneTree::CurrentScope::~CurrentScope() {
    if (above_) {
        above_->below_ = below_;
    } else {
        topScope = below_;
    }
    if (below_) below_->above_ = above_;
}

SceneTree::SceneTree(Services services) : services_(services) {
    Set(&services_);
}

SceneTree::~SceneTree() = default;

void SceneTree::TearDownAll() {
    CurrentScope scope(*this);
    // Components see their teardown while the engine is still whole.
    if (active_) TeardownScene(*active_);
    TeardownScene(persistent_);
    ReleaseTornDownOwners();
    active_.reset();
    persistent_.roots_.clear();
}

SceneTree* SceneTree::Current() {
    return topScope ? topScope->tree_ : nullptr;
}

void SceneTree::AddScene(std::string name, std::function<void()> build) {
    builders_[std::move(name)] = std::move(build);
}

void SceneTree::LoadScene(std::string name) {
    if (!builders_.contains(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    pendingScene_ = std::move(name);
}

void SceneTree::Boot(std::string_view name) {
    CurrentScope scope(*this);
    LoadScene(std::string(name));
    ApplySceneLoad();
}

void SceneTree::DontDestroyOnLoad(GameObject& object) {
    if (object.parent() != nullptr || !active_) return;
    auto& roots = active_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots.end()) return;
    persistent_.roots_.push_back(std::move(*it));
    roots.erase(it);
}

GameObject& SceneTree::CreateObject(std::string name) {
    Scene& scene = active_ ? *active_ : persistent_;
    scene.roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), nullptr));
    return *scene.roots_.back();
}

GameObject* SceneTree::Find(std::string_view name) const {
    for (const Scene* scene : {static_cast<const Scene*>(active_.get()), &persistent_}) {
        if (!scene) continue;
        GameObject* found = scene->Find(name);
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

GameObject& SceneTree::Instantiate(const ViewTemplate& view, GameObject& parent, std::string name) {
    CurrentScope scope(*this);
    ++building_;
    GameObject& root = parent.AddChild(std::move(name));
    view(root);
    --building_;
    if (building_ == 0) {
        QueueMark waking(hookQueue_);
        QueueWaking(root);
        WakeQueued(waking.base());
    }
    return root;
}

void SceneTree::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroys_.push_back(object.ref());
}

GameObject* SceneTree::Resolve(ObjectRef ref) const {
    auto it = objects_.find(ref.id());
    return it == objects_.end() ? nullptr : it->second;
}

void SceneTree::AddComponent(Component& component, bool frameHooks, bool update) {
    ++shapeChanges_;
    component.index_ = components_.size();
    components_.push_back(&component);
    if (frameHooks) {
        component.unstartedIndex_ = unstarted_.size();
        unstarted_.push_back(&component);
        startsPending_ = true;
    }
    if (update) {
        component.updateIndex_ = updated_.size();
        updated_.push_back(&component);
    }
    if (building_ == 0 && component.gameObject().activeInHierarchy()) {
        CurrentScope scope(*this);
        component.awoken_ = true;
        component.Awake();
        if (component.enabled_) component.OnEnable();
    }
}

void SceneTree::QueueWaking(GameObject& root) {
    auto queue = [this](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components_) {
            if (!c->awoken_) hookQueue_.push_back(c.get());
        }
    };
    Walk(root, queue);
}

void SceneTree::WakeQueued(std::size_t base) {
    // By index and up to the end fixed here: a hook may queue more above it for itself.
    const std::size_t end = hookQueue_.size();
    startsPending_ = startsPending_ || end > base;
    for (std::size_t i = base; i < end; ++i) {
        Component* c = hookQueue_[i];
        // An earlier Awake may already have woken it, by hiding and showing its object.
        if (c->awoken_) {
            hookQueue_[i] = nullptr;
            continue;
        }
        c->awoken_ = true;
        c->Awake();
    }
    for (std::size_t i = base; i < end; ++i) {
        Component* c = hookQueue_[i];
        if (c && c->enabled_ && !c->destroyed_ && c->gameObject().activeInHierarchy()) {
            c->OnEnable();
        }
    }
}

void SceneTree::Activate(GameObject& object, bool becameActive) {
    CurrentScope scope(*this);
    QueueMark awake(hookQueue_);
    // The frame passes look at everything again only for a shown component that has yet to
    // start or has a frame hook; a pooled popup shown again holds neither. The second walk, for
    // sleepers, is left out when none was met.
    bool forPasses = false;
    bool asleep = false;
    auto queue = [&](GameObject& o) {
        if (becameActive && !o.activeInHierarchy()) return;
        for (auto& c : o.components_) {
            if (c->awoken_ && c->enabled_ && !c->destroyed_) {
                hookQueue_.push_back(c.get());
                forPasses = forPasses || c->updateIndex_ != Component::kNoFrameHooks ||
                            (!c->started_ && c->unstartedIndex_ != Component::kNoFrameHooks);
            }
            asleep = asleep || !c->awoken_;
        }
    };
    Walk(object, queue);
    const std::size_t end = hookQueue_.size();
    if (!becameActive) {
        for (std::size_t i = awake.base(); i < end; ++i) hookQueue_[i]->OnDisable();
        return;
    }
    startsPending_ = startsPending_ || forPasses;
    // Components that never woke (made under an inactive parent) wake now, with OnEnable.
    if (asleep) {
        QueueMark waking(hookQueue_);
        QueueWaking(object);
        WakeQueued(waking.base());
    }
    for (std::size_t i = awake.base(); i < end; ++i) hookQueue_[i]->OnEnable();
}

void SceneTree::Teardown(GameObject& object) {
    bool active = object.activeInHierarchy();
    auto tearDown = [&](GameObject& o) {
        // By index: a hook may add a component to its own object, which is then torn down too.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (c->destroyed_) continue;
            if (c->awoken_ && active && c->enabled_ && o.activeInHierarchy()) c->OnDisable();
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            o.lookups_.clear();
            ++shapeChanges_;
            components_[c->index_] = nullptr;
            if (c->unstartedIndex_ != Component::kNoFrameHooks) {
                unstarted_[c->unstartedIndex_] = nullptr;
            }
            if (c->updateIndex_ != Component::kNoFrameHooks) updated_[c->updateIndex_] = nullptr;
            componentsRemoved_ = true;
        }
    };
    Walk(object, tearDown);
}

void SceneTree::TeardownScene(Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) Teardown(scene.root(i));
}

void SceneTree::FlushDestroys() {
    // Destroying may destroy more; loop until the queue is empty. The whole batch is torn down
    // before any of it is freed, so the scheduler sweeps its owners once.
    while (!pendingDestroys_.empty()) {
        destroyBatch_.swap(pendingDestroys_);
        for (ObjectRef ref : destroyBatch_) {
            if (GameObject* object = Resolve(ref)) Teardown(*object);
        }
        ReleaseTornDownOwners();
        for (ObjectRef ref : destroyBatch_) {
            GameObject* object = Resolve(ref);  // gone already when its parent went first
            if (!object) continue;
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
        destroyBatch_.clear();
    }
}

bool SceneTree::ApplySceneLoad() {
    if (!pendingScene_) return false;
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    if (active_) {
        TeardownScene(*active_);
        ReleaseTornDownOwners();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(name);
    ++building_;
    builders_.at(name)();
    --building_;
    // Every creation hook of the scene runs before any first frame.
    {
        QueueMark waking(hookQueue_);
        for (auto& root : active_->roots_) QueueWaking(*root);
        WakeQueued(waking.base());
    }
    FlushDestroys();
    return true;
}

namespace {

// Closes the gaps left by removed components, renumbering the rest in place.
void Compact(std::vector<Component*>& list, std::size_t Component::*index) {
    std::size_t kept = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*index = kept;
        list[kept++] = c;
    }
    list.resize(kept);
}

}  // namespace

void SceneTree::CompactComponents() {
    if (!componentsRemoved_) return;
    componentsRemoved_ = false;
    Compact(components_, &Component::index_);
    Compact(unstarted_, &Component::unstartedIndex_);
    Compact(updated_, &Component::updateIndex_);
    runningStale_ = true;  // its places moved
}

template <class Call>
void SceneTree::Broadcast(Call call) {
    CurrentScope scope(*this);
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && c->isActiveAndEnabled()) call(*c);
    }
}

bool SceneTree::Ready(const Component& c) {
    const GameObject& object = *c.gameObject_;
    return c.awoken_ && c.enabled_ && !c.destroyed_ && object.activeInHierarchy() &&
           !object.destroyPending();
}

void SceneTree::StartPending() {
    if (!startsPending_) return;
    startsPending_ = false;
    runningStale_ = true;
    const std::size_t count = unstarted_.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = unstarted_[i];
        // Checked again: a Start that threw last time left the list as it was.
        if (c && !c->started_ && Ready(*c)) {
            c->started_ = true;
            anyStarted = true;
            c->Start();
        }
    }
    if (!anyStarted) return;
    // The started ones leave the list, the rest keep their order.
    std::size_t kept = 0;
    for (Component* c : unstarted_) {
        if (!c) continue;
        if (c->started_) {
            c->unstartedIndex_ = Component::kNoFrameHooks;
            continue;
        }
        c->unstartedIndex_ = kept;
        unstarted_[kept++] = c;
    }
    unstarted_.resize(kept);
}

void SceneTree::UpdateFrom(std::size_t from, std::size_t end) {
    for (std::size_t i = from; i < end; ++i) {
        Component* c = updated_[i];
        if (c && c->started_ && Ready(*c)) c->Update();
    }
}

void SceneTree::UpdateComponents() {
    const std::size_t count = updated_.size();
    StartPending();
    if (runningStale_ || startsPending_) {
        // Every one is visited, and those that get their hook are the running list from now.
        running_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = updated_[i];
            if (c && c->started_ && Ready(*c)) {
                running_.push_back(i);
                c->Update();
            }
        }
        runningStale_ = false;
        return;
    }
    for (std::size_t place : running_) {
        Component* c = updated_[place];
        if (c && Ready(*c)) c->Update();
        // An update that showed, enabled or made a component: any later one may be ready now.
        if (startsPending_) {
            UpdateFrom(place + 1, count);
            return;
        }
    }
}

void SceneTree::SetFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void SceneTree::SetPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void SceneTree::Quit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    if (services_.betweenFrames) services_.betweenFrames->AtQuit();
}

}  // namespace platform
