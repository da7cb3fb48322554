#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScreenRect.h"

namespace platform {

void ScrollRect::SetScrollOffset(float offset) {
    if (!content) return;
    const float overflow =
        content->transform().RectSize().y - gameObject().transform().RectSize().y;
    offset_ = std::clamp(offset, 0.0f, std::max(overflow, 0.0f));
    if (RectTransform* rect = content->transform().rect())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, offset_});
}

void ScrollRect::Update() {
    const Input& input = *tree().Get<Input>();
    const Vec2 pointer = input.mousePosition();
    const bool inside = ScreenRect::Of(gameObject()).Contains(pointer);
    if (input.GetMouseButtonDown() && inside) {
        tracking_ = true;
        dragging_ = false;
        pressedAt_ = pointer;
        offsetAtPress_ = offset_;
    }
    if (tracking_ && input.GetMouseButton()) {
        // Interface y is upwards: dragging up scrolls the content up.
        const float moved = pointer.y - pressedAt_.y;
        if (!dragging_ && std::abs(moved) >= kDragSlop) {
            dragging_ = true;
            tree().Get<PointerRouter>()->CancelPress();
        }
        if (dragging_) SetScrollOffset(offsetAtPress_ + moved);
    }
    if (!input.GetMouseButton()) tracking_ = dragging_ = false;
    // Forward turns bring the top of the content back into view. Also keeps the offset inside
    // a content that has shrunk since.
    const float wheel = inside ? input.GetScrollWheel() : 0.0f;
    SetScrollOffset(offset_ - wheel * kWheelStep);
}

}  // namespace platform
