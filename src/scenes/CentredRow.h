#pragma once

#include "platform/core/Component.h"
#include "scenes/ShownItems.h"

// Lines up its shown children side by side, centred in its width, every frame, so the row
// stays balanced when one of them is hidden.
class CentredRow : public platform::Component {
  public:
    float spacing = 0.0f;

    void Update() override {
        float width = -spacing;
        ForEachShownItem(gameObject(), [&](platform::RectTransform& rect) {
            width += rect.sizeDelta().x + spacing;
        });
        float left = (transform().rect()->sizeDelta().x - width) / 2.0f;
        ForEachShownItem(gameObject(), [&](platform::RectTransform& rect) {
            rect.SetAnchorsAndPivot({0.0f, 0.5f});
            rect.SetAnchoredPosition({left, 0.0f});
            left += rect.sizeDelta().x + spacing;
        });
    }
};
