#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/LiveList.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector.h"
#include "platform/time/Ease.h"
#include "platform/time/InlineFunction.h"

namespace platform {

class GameObject;
class SceneTree;
class Transform;

// Animates a value of a scene object over a duration on the game clock (or, when asked,
// unscaled). The start value is read when the tween is made. A tween whose object is destroyed
// ends quietly, without its completion callback. It moves transforms itself; other values (the
// interface's colours, fills and sliders) are reached through the setter their type hands To.
class Tweener {
  public:
    // Settings of a tween that was just made; valid until the next tween is made.
    class Tween {
      public:
        Tween& SetEase(Ease ease);
        Tween& OnComplete(std::function<void()> callback);
        Tween& SetUnscaled(bool unscaled = true);
        [[nodiscard]] std::uint64_t id() const { return id_; }

      private:
        friend class Tweener;
        Tween(Tweener& owner, std::uint64_t id) : owner_(&owner), id_(id) {}
        Tweener* owner_;
        std::uint64_t id_;
    };

    explicit Tweener(const SceneTree& tree) : tree_(tree) { entries_.Reserve(kReserved); }

    Tween Move(Transform& target, Vec3 to, float duration);
    Tween MoveY(Transform& target, float to, float duration);
    Tween Scale(Transform& target, Vec3 to, float duration);
    Tween AnchorPosition(Transform& target, Vec2 to, float duration);
    // A value of target, on object, from its start to its end, written back through set.
    template <class T, class Set>
    Tween To(GameObject& object, const void* target, T from, T to, Set set, float duration) {
        return Add(
            object, target, [from, to, set](float t) { set(Lerp(from, to, t)); }, duration);
    }

    // Cancels every tween on the target (a transform or what To was given), without
    // running completion callbacks.
    void Kill(const void* target);
    [[nodiscard]] std::size_t activeCount() const;

    // Advances every tween by the frame's scaled or unscaled seconds.
    void Advance(float deltaTime, float unscaledDeltaTime);

  private:
    // Holds the start and end values of the widest tween (colors) with their setter.
    using Apply = InlineFunction<void(float), 48>;
    struct Entry {
        std::uint64_t id = 0;
        ObjectRef object;
        // The object as resolved when the tree had seen `resolvedAt` removals; resolved again
        // only after an object left it.
        GameObject* resolved = nullptr;
        std::uint64_t resolvedAt = 0;
        const void* target = nullptr;
        Apply apply;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Ease ease = kDefaultEase;
        bool unscaled = false;
        std::function<void()> onComplete;
        bool dead = false;
    };

    // Room for the busiest scene's tweens (about 80 at peak load), made before the first frame.
    static constexpr std::size_t kReserved = 128;

    // Targets share these counts of live tweens by a hash of their address: a kill walks the
    // list only while its target's count says one of them may still be live.
    static constexpr int kTargetBits = 8;
    static constexpr std::size_t kTargetCounts = std::size_t{1} << kTargetBits;
    static std::size_t TargetCount(const void* target);

    Entry* FindEntry(std::uint64_t id);
    void End(Entry& entry);
    Tween Add(GameObject& object, const void* target, Apply apply, float duration);

    const SceneTree& tree_;
    // Making a tween reuses an ended one's entry, so it does not allocate.
    LiveList<Entry> entries_;
    std::array<std::uint32_t, kTargetCounts> liveByTarget_{};
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
