/*
 * Signs each canvas in with the pointer router as it wakes and out as it is destroyed, and ties an
 * unsized root canvas to the screen's size.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Screen.h"

namespace platform {

void Canvas::Awake() {
    tree().Get<PointerRouter>()->AddCanvas(*this);
    // A nested canvas still takes part in hit tests but never follows the screen.
    if (gameObject().parent()) return;
    const RectTransform& rect = transform().AddRect();
    const RectTransform unsized;
    if (rect.sizeDelta() != unsized.sizeDelta() ||
        rect.anchoredPosition() != unsized.anchoredPosition() ||
        rect.anchorMin() != unsized.anchorMin() || rect.anchorMax() != unsized.anchorMax()) {
        return;
    }
    followsScreen_ = true;
    tree().Get<Screen>()->Follow(*this);
}

void Canvas::OnDestroy() {
    tree().Get<PointerRouter>()->RemoveCanvas(*this);
    if (followsScreen_) tree().Get<Screen>()->Unfollow(*this);
}

void Canvas::Cover(Vec2 screen) {
    RectTransform& rect = transform().AddRect();
    // With both anchors on one corner the size is absolute, and the centre pivot lands mid-screen:
    // 405x720 is placed at (202.5, 360).
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen);
    rect.SetAnchoredPosition(screen * 0.5f);
}

}  // namespace platform
