#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/PointerRouter.h"

namespace platform {

void Canvas::Awake() {
    tree().Get<PointerRouter>()->AddCanvas(*this);
    if (gameObject().parent()) return;
    RectTransform& rect = transform().AddRect();
    const RectTransform unsized;
    if (rect.sizeDelta() != unsized.sizeDelta() ||
        rect.anchoredPosition() != unsized.anchoredPosition() ||
        rect.anchorMin() != unsized.anchorMin() || rect.anchorMax() != unsized.anchorMax()) {
        return;
    }
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(kScreenSize);
    rect.SetAnchoredPosition(kScreenSize * 0.5f);
}

void Canvas::OnDestroy() {
    tree().Get<PointerRouter>()->RemoveCanvas(*this);
}

}  // namespace platform
