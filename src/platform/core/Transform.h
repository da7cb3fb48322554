#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "platform/core/Vector.h"

namespace platform {

class GameObject;

// Position, scale and rotation of a scene object relative to its parent. World values combine
// the parents' positions and scales; rotation is kept for drawing only and does not turn
// children. An interface element also has a rectangle, from which its position is laid out.
// World values are worked out once and kept until this object's or a parent's position, scale or
// rectangle changes: every such change marks the object and everything below it.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    [[nodiscard]] Vec3 position() const { return world().position; }
    void SetPosition(Vec3 worldPosition);
    // SetPosition with x and z where position() has them: the same values to the last bit,
    // without keeping world values that the move makes stale at once.
    void SetPositionY(float y);

    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    [[nodiscard]] Vec3 lossyScale() const { return world().scale; }

    // Euler angles in degrees.
    [[nodiscard]] Vec3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vec3 angles) { localEulerAngles_ = angles; }
    void ResetRotation() { localEulerAngles_ = {}; }

    // The rectangle of an interface element; none for world objects.
    [[nodiscard]] RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
    [[nodiscard]] const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& AddRect();

    // The interface element's size and pivot in pixels; a world object has no size.
    [[nodiscard]] Vec2 RectSize() const { return world().size; }
    [[nodiscard]] Vec2 RectPivot() const { return rect_ ? rect_->pivot() : Vec2{0.5f, 0.5f}; }

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }

  private:
    friend class RectTransform;

    struct World {
        Vec3 local;  // the position relative to the parent, laid out for an element
        Vec3 position;
        Vec3 scale;
        Vec2 size;  // of the rectangle; none for a world object
    };

    [[nodiscard]] const Transform* ParentTransform() const;
    // The position relative to the parent, laid out in the parent's rectangle for an element.
    [[nodiscard]] Vec3 LocalPositionIn(const Transform* parent) const;
    // The world values, worked out again from the parent's when something changed since.
    [[nodiscard]] const World& world() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    // The world position of a local one under a parent's world values, and back.
    [[nodiscard]] static Vec3 Place(const World& above, Vec3 local);
    [[nodiscard]] static Vec3 Unplace(const World& above, Vec3 worldPosition);
    // SetLocalPosition, given what localPosition() reads now.
    void MoveTo(Vec3 position, Vec3 laidOut);
    // Marks this object and everything below it to be worked out again; a tween moving an object
    // every frame finds it marked already.
    void Invalidate() {
        if (!stale_) MarkStale();
    }
    void MarkStale();

    GameObject* owner_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    Vec3 localEulerAngles_;
    std::optional<RectTransform> rect_;
    mutable World world_;
    // Whenever an object is stale so is everything below it, so marking stops at a stale one.
    mutable bool stale_ = true;
};

}  // namespace platform
