#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Lines up its children from its top edge downwards every frame, so items added and removed at
// any time close ranks. A child on its way out no longer takes a place.
class VerticalStack : public platform::Component {
  public:
    float spacing = 0.0f;

    void Update() override {
        float top = 0.0f;
        for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
            platform::GameObject& item = gameObject().child(i);
            platform::RectTransform* rect = item.transform().rect();
            if (!rect || item.destroyPending() || !item.activeSelf()) continue;
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
            rect->anchoredPosition = {0.0f, -top};
            top += rect->sizeDelta.y + spacing;
        }
    }
};
