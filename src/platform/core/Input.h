#pragma once

#include <functional>
#include <optional>

#include "platform/core/Vector.h"

namespace platform {

class GameObject;

// The input of one frame: the primary pointer and the scroll wheel. A backend queues what
// happened since the last frame; the engine takes it at the start of the frame, so game code
// sees one frame's worth of input for the whole frame. Pointer positions are interface pixels,
// origin at the bottom left.
class Input {
  public:
    // Backend side.
    void QueuePointerDown(Vec2 position) {
        queuedDown_ = position;
        queuedPosition_ = position;
    }
    void QueuePointerUp(Vec2 position) {
        queuedUp_ = position;
        queuedPosition_ = position;
    }
    void QueuePointerMove(Vec2 position) { queuedPosition_ = position; }
    void QueueScroll(float delta) { queuedScroll_ += delta; }
    void QueueBack() { queuedBack_ = true; }

    // Game side: the state of the current frame.
    [[nodiscard]] bool GetMouseButtonDown() const { return down_.has_value(); }
    [[nodiscard]] bool GetMouseButtonUp() const { return up_.has_value(); }
    [[nodiscard]] bool GetMouseButton() const { return held_; }
    [[nodiscard]] Vec2 mousePosition() const { return position_; }
    // "Mouse ScrollWheel": above 0 forward, below 0 back, 0 without movement.
    [[nodiscard]] float GetScrollWheel() const { return scroll_; }
    // The back key went down this frame: Escape on a desktop, a phone's back gesture.
    [[nodiscard]] bool GetBackDown() const { return back_; }

    // Whether the pointer is over an interactive interface element this frame.
    [[nodiscard]] bool pointerOverInterface() const { return UnderPointer() != nullptr; }

  private:
    friend class Engine;
    friend class PointerRouter;

    // The interface element under the pointer, looked up once a frame and only when asked:
    // most frames have no press, and the lookup walks every interface tree.
    [[nodiscard]] GameObject* UnderPointer() const {
        if (!underPointer_) underPointer_ = hitTest_ ? hitTest_(position_) : nullptr;
        return *underPointer_;
    }

    void BeginFrame() {
        down_ = queuedDown_;
        up_ = queuedUp_;
        scroll_ = queuedScroll_;
        back_ = queuedBack_;
        if (queuedPosition_) position_ = *queuedPosition_;
        if (down_) held_ = true;
        if (up_) held_ = false;
        queuedDown_.reset();
        queuedUp_.reset();
        queuedPosition_.reset();
        queuedScroll_ = 0.0f;
        queuedBack_ = false;
        underPointer_.reset();
    }

    std::optional<Vec2> queuedDown_, queuedUp_, queuedPosition_;
    float queuedScroll_ = 0.0f;
    bool queuedBack_ = false;
    std::optional<Vec2> down_, up_;
    Vec2 position_;
    bool held_ = false;
    float scroll_ = 0.0f;
    bool back_ = false;
    std::function<GameObject*(Vec2)> hitTest_;
    mutable std::optional<GameObject*> underPointer_;
};

}  // namespace platform
