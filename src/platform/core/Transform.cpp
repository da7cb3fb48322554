/*
 * Works out where an object sits in the world, lazily. A change only marks the object and its
 * descendants stale; the next read of a world value runs Refresh, which asks the parent for its
 * values first and so climbs as far as the nearest fresh ancestor. The setters for world positions
 * convert to the parent's space and then share MoveTo with the local one.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

// A second call returns the rectangle already there. Adding one makes the object stale because its
// x and y now come from the layout instead of localPosition_.
RectTransform& Transform::AddRect() {
    if (!rect_) {
        rect_.emplace();
        rect_->owner_ = this;
        Invalidate();
    }
    return *rect_;
}

void Transform::MarkStale() {
    // Set before the children are visited; each child's Invalidate stops at one already stale,
    // whose descendants are stale too.
    stale_ = true;
    for (std::size_t i = 0; i < owner_->childCount(); ++i)
        owner_->child(i).transform().Invalidate();
}

Vec3 Transform::LocalPositionIn(const Transform* parent) const {
    if (!rect_) return localPosition_;
    // An element without a parent is laid out in a rectangle of no size with a centred pivot.
    Vec2 parentSize = parent ? parent->RectSize() : Vec2{};
    Vec2 parentPivot = parent ? parent->RectPivot() : Vec2{0.5f, 0.5f};
    Vec2 p = rect_->LocalPivot(parentSize, parentPivot);
    return {p.x, p.y, localPosition_.z};
}

void Transform::Refresh() const {
    const Transform* parent = ParentTransform();
    const Vec3 local = LocalPositionIn(parent);
    world_.local = local;
    if (parent) {
        // This refreshes the parent before stale_ is cleared below. A fresh object under a stale
        // parent would miss later changes, since marking stops at the parent.
        const World& above = parent->world();
        world_.position = Place(above, local);
        world_.scale = above.scale * localScale_;
        world_.size = rect_ ? rect_->Size(above.size) : Vec2{};
    } else {
        world_.position = local;
        world_.scale = localScale_;
        world_.size = rect_ ? rect_->Size({}) : Vec2{};
    }
    stale_ = false;
}

Vec3 Transform::Place(const World& above, Vec3 local) {
    // With the parent at x 10 and scale 2, a local x of 3 lands at 16.
    return above.position + above.scale * local;
}

Vec3 Transform::Unplace(const World& above, Vec3 worldPosition) {
    const Vec3 scale = above.scale;
    // An axis scaled to zero is divided by 1 instead, so the offset comes back unscaled rather
    // than infinite.
    auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
    Vec3 offset = worldPosition - above.position;
    return {offset.x / safe(scale.x), offset.y / safe(scale.y), offset.z / safe(scale.z)};
}

Vec3 Transform::localPosition() const {
    // Kept with the world values: an element that was just read (a tween reads before it moves)
    // is not laid out again.
    return stale_ ? LocalPositionIn(ParentTransform()) : world_.local;
}

void Transform::SetLocalPosition(Vec3 position) {
    MoveTo(position, rect_ ? localPosition() : position);
}

void Transform::MoveTo(Vec3 position, Vec3 laidOut) {
    if (rect_) {
        // An element keeps its depth here; its place in the plane is its anchored position's. Set
        // in place: the object is marked once below.
        Vec2& anchored = rect_->layout_.anchoredPosition;
        // Laid out at x 40 and sent to 55, the element's anchored x grows by 15.
        anchored = anchored + Vec2{position.x - laidOut.x, position.y - laidOut.y};
    }
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 worldPosition) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        SetLocalPosition(worldPosition);
        return;
    }
    SetLocalPosition(Unplace(parent->world(), worldPosition));
}

void Transform::SetPositionY(float y) {
    const Transform* parent = ParentTransform();
    const Vec3 laidOut = stale_ ? LocalPositionIn(parent) : world_.local;
    if (!parent) {
        MoveTo({laidOut.x, y, laidOut.z}, laidOut);
        return;
    }
    const World& above = parent->world();
    const Vec3 at = Place(above, laidOut);
    // The x and z make the full trip through Place and Unplace, because keeping the laid-out ones
    // could differ in the last bit from SetPosition.
    MoveTo(Unplace(above, {at.x, y, at.z}), laidOut);
}

}  // namespace platform
