#pragma once

#include "platform/core/Component.h"
#include "scenes/ShownItems.h"

// Lines up its children from its top edge downwards every frame, so items added and removed at
// any time close ranks. A child on its way out no longer takes a place.
class VerticalStack : public platform::Component {
  public:
    float spacing = 0.0f;

    void Update() override {
        float top = 0.0f;
        ForEachShownItem(gameObject(), [&](platform::RectTransform& rect) {
            rect.SetAnchorsAndPivot({0.0f, 1.0f});
            rect.SetAnchoredPosition({0.0f, -top});
            top += rect.sizeDelta().y + spacing;
        });
    }
};
