#include "platform/time/Tweener.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"

namespace platform {

Tweener::Tween& Tweener::Tween::SetEase(Ease ease) {
    if (Entry* e = owner_->FindEntry(id_)) e->ease = ease;
    return *this;
}

Tweener::Tween& Tweener::Tween::OnComplete(std::function<void()> callback) {
    if (Entry* e = owner_->FindEntry(id_)) e->onComplete = std::move(callback);
    return *this;
}

Tweener::Tween& Tweener::Tween::SetUnscaled(bool unscaled) {
    if (Entry* e = owner_->FindEntry(id_)) e->unscaled = unscaled;
    return *this;
}

Tweener::Entry* Tweener::FindEntry(std::uint64_t id) {
    // New tweens are at the back, and settings follow right after making one.
    for (std::size_t i = entries_.size(); i > 0; --i) {
        if (entries_[i - 1].id == id) return &entries_[i - 1];
    }
    return nullptr;
}

std::size_t Tweener::TargetCount(const void* target) {
    // Fibonacci hashing: the top bits of the product spread addresses that differ low down.
    const auto address = reinterpret_cast<std::uintptr_t>(target);
    return static_cast<std::size_t>((static_cast<std::uint64_t>(address) * 0x9E3779B97F4A7C15ull) >>
                                    (64 - kTargetBits));
}

void Tweener::End(Entry& entry) {
    entry.dead = true;
    --liveByTarget_[TargetCount(entry.target)];
}

Tweener::Tween Tweener::Add(GameObject& object, const void* target, Apply apply, float duration) {
    Entry& entry = entries_.Add();
    entry.id = nextId_++;
    entry.object = object.ref();
    entry.resolved = &object;
    entry.resolvedAt = tree_.removals();
    entry.target = target;
    ++liveByTarget_[TargetCount(target)];
    entry.apply = std::move(apply);
    entry.duration = duration;
    return Tween(*this, entry.id);
}

Tweener::Tween Tweener::Move(Transform& target, Vec3 to, float duration) {
    return To(
        target.gameObject(), &target, target.position(), to,
        [&target](Vec3 v) { target.SetPosition(v); }, duration);
}

Tweener::Tween Tweener::MoveY(Transform& target, float to, float duration) {
    return To(
        target.gameObject(), &target, target.position().y, to,
        [&target](float y) { target.SetPositionY(y); }, duration);
}

Tweener::Tween Tweener::Scale(Transform& target, Vec3 to, float duration) {
    return To(
        target.gameObject(), &target, target.localScale(), to,
        [&target](Vec3 v) { target.SetLocalScale(v); }, duration);
}

Tweener::Tween Tweener::AnchorPosition(Transform& target, Vec2 to, float duration) {
    RectTransform& rect = target.AddRect();
    return To(
        target.gameObject(), &target, rect.anchoredPosition(), to,
        [&rect](Vec2 v) { rect.SetAnchoredPosition(v); }, duration);
}

void Tweener::Kill(const void* target) {
    const std::uint32_t& live = liveByTarget_[TargetCount(target)];
    for (std::size_t i = 0; live > 0 && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.dead && e.target == target) End(e);
    }
}

std::size_t Tweener::activeCount() const {
    return entries_.CountLive();
}

void Tweener::Advance(float deltaTime, float unscaledDeltaTime) {
    std::size_t ended = 0;
    // Tweens that callbacks make wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.dead) {
            ++ended;
            continue;
        }
        if (e.resolvedAt != tree_.removals()) {
            e.resolved = e.object.Get(tree_);
            e.resolvedAt = tree_.removals();
        }
        GameObject* object = e.resolved;
        if (!object || object->destroyPending()) {
            End(e);
            ++ended;
            continue;
        }
        e.elapsed += e.unscaled ? unscaledDeltaTime : deltaTime;
        float t = e.duration <= 0.0f ? 1.0f : std::min(e.elapsed / e.duration, 1.0f);
        e.apply(Evaluate(e.ease, t));
        if (t >= 1.0f) {
            End(e);
            ++ended;
            // The callback may make new tweens; take it out of the entry first.
            if (e.onComplete) std::exchange(e.onComplete, nullptr)();
        }
    }
    // Ended entries go behind the live ones, their callbacks letting go of what they hold, once
    // they are a quarter of the list: a sweep walks the whole list, so sweeping at each end would
    // walk the busy list over and over. Ended entries wait skipped, and the list stays within a
    // third over the live tweens.
    if (ended == 0 || ended * 4 < count) return;
    entries_.Sweep();
}

}  // namespace platform
