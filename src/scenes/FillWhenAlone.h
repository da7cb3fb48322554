#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

// Widens an element over its neighbour's place while the neighbour is hidden, so a pair of
// buttons never leaves an empty slot beside the one that shows.
class FillWhenAlone : public platform::Component {
  public:
    platform::GameObject* neighbour = nullptr;  // scene
    float aloneWidth = 0.0f;

    void Start() override { pairedWidth_ = transform().rect()->sizeDelta().x; }
    void Update() override {
        platform::RectTransform& rect = *transform().rect();
        rect.SetSizeDelta(
            {neighbour->activeSelf() ? pairedWidth_ : aloneWidth, rect.sizeDelta().y});
    }

  private:
    float pairedWidth_ = 0.0f;
};
