#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {

class GameObject;

// A window onto a content element taller than itself, scrolled up and down by dragging inside
// the window or turning the wheel over it. The content hangs from the window's top edge; what
// lies outside the window is neither drawn nor hit. A press that moves further than
// kDragSlop becomes a drag and no longer clicks the button it started on, so a tap stays a tap.
class ScrollRect : public Component {
  public:
    static constexpr float kDragSlop = 8.0f;
    // Interface pixels per notch of the wheel.
    static constexpr float kWheelStep = 48.0f;

    GameObject* content = nullptr;  // scene

    // A window that shows again starts at the top of its content.
    void OnEnable() override { SetScrollOffset(0.0f); }
    void Update() override;

    // How far the content is scrolled up, from 0 (its top at the window's top) to the part of
    // it that does not fit.
    [[nodiscard]] float scrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    [[nodiscard]] bool dragging() const { return dragging_; }

  private:
    float offset_ = 0.0f;
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 pressedAt_;
    float offsetAtPress_ = 0.0f;
};

}  // namespace platform
