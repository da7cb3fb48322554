#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "platform/core/Vector.h"

namespace platform {

class GameObject;

// Position, scale and rotation of a scene object relative to its parent. World values combine
// the parents' positions and scales; rotation is kept for drawing only and does not turn
// children. An interface element also has a rectangle, from which its position is laid out.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    [[nodiscard]] Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 worldPosition);

    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    [[nodiscard]] Vec3 lossyScale() const;

    // Euler angles in degrees.
    [[nodiscard]] Vec3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vec3 angles) { localEulerAngles_ = angles; }
    void ResetRotation() { localEulerAngles_ = {}; }

    // The rectangle of an interface element; none for world objects.
    [[nodiscard]] RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
    [[nodiscard]] const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& AddRect();

    // The interface element's size and pivot in pixels; a world object has no size.
    [[nodiscard]] Vec2 RectSize() const;
    [[nodiscard]] Vec2 RectPivot() const;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }

  private:
    struct World {
        Vec3 position;
        Vec3 scale;
    };

    [[nodiscard]] const Transform* ParentTransform() const;
    // The world position and scale together, in one walk up the parents.
    [[nodiscard]] World world() const;

    GameObject* owner_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    Vec3 localEulerAngles_;
    std::optional<RectTransform> rect_;
};

}  // namespace platform
