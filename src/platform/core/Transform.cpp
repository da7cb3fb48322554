#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

RectTransform& Transform::AddRect() {
    if (!rect_) rect_.emplace();
    return *rect_;
}

Vec2 Transform::RectSize() const {
    if (!rect_) return {};
    const Transform* parent = ParentTransform();
    return rect_->Size(parent ? parent->RectSize() : Vec2{});
}

Vec2 Transform::RectPivot() const {
    return rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
}

Vec3 Transform::localPosition() const {
    if (!rect_) return localPosition_;
    const Transform* parent = ParentTransform();
    Vec2 parentSize = parent ? parent->RectSize() : Vec2{};
    Vec2 parentPivot = parent ? parent->RectPivot() : Vec2{0.5f, 0.5f};
    Vec2 p = rect_->LocalPivot(parentSize, parentPivot);
    return {p.x, p.y, localPosition_.z};
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    if (!rect_) return;
    Vec3 laidOut = localPosition();
    rect_->anchoredPosition =
        rect_->anchoredPosition + Vec2{position.x - laidOut.x, position.y - laidOut.y};
}

Vec3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->lossyScale() * localScale_ : localScale_;
}

Transform::World Transform::world() const {
    const Transform* parent = ParentTransform();
    if (!parent) return {localPosition(), localScale_};
    const World above = parent->world();
    return {above.position + above.scale * localPosition(), above.scale * localScale_};
}

Vec3 Transform::position() const {
    return world().position;
}

void Transform::SetPosition(Vec3 worldPosition) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        SetLocalPosition(worldPosition);
        return;
    }
    const World above = parent->world();
    const Vec3 scale = above.scale;
    auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
    Vec3 offset = worldPosition - above.position;
    SetLocalPosition(
        {offset.x / safe(scale.x), offset.y / safe(scale.y), offset.z / safe(scale.z)});
}

}  // namespace platform
