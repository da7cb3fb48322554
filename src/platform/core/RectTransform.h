#pragma once

#include "platform/core/Vector.h"

namespace platform {

class Transform;

// The rectangle of an interface element, laid out in its parent's rectangle the way the common
// UI toolkits do: anchors are fractions of the parent, the pivot a fraction of the element, and
// the anchored position the pivot's offset from the anchor point. Interface coordinates are
// pixels with y upwards. Every change goes through a setter, which tells the element's transform
// that its laid-out place (and its children's) must be worked out again.
class RectTransform {
  public:
    RectTransform() = default;
    // A copy holds the same layout on its own, belonging to no element.
    RectTransform(const RectTransform& other) : layout_(other.layout_) {}
    RectTransform& operator=(const RectTransform&) = delete;

    [[nodiscard]] Vec2 anchorMin() const { return layout_.anchorMin; }
    [[nodiscard]] Vec2 anchorMax() const { return layout_.anchorMax; }
    [[nodiscard]] Vec2 pivot() const { return layout_.pivot; }
    [[nodiscard]] Vec2 anchoredPosition() const { return layout_.anchoredPosition; }
    [[nodiscard]] Vec2 sizeDelta() const { return layout_.sizeDelta; }
    void SetAnchorMin(Vec2 anchor) { Change(layout_.anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(layout_.anchorMax, anchor); }
    void SetPivot(Vec2 pivot) { Change(layout_.pivot, pivot); }
    void SetAnchoredPosition(Vec2 position) { Change(layout_.anchoredPosition, position); }
    void SetSizeDelta(Vec2 size) { Change(layout_.sizeDelta, size); }
    // Both anchors at one point of the parent and the pivot at the same point of the element:
    // {0, 1} hangs the element from the parent's top-left corner.
    void SetAnchorsAndPivot(Vec2 at) {
        layout_.anchorMin = layout_.anchorMax = layout_.pivot = at;
        Changed();
    }

    // The element's size inside a parent of the given size.
    [[nodiscard]] Vec2 Size(Vec2 parentSize) const {
        return parentSize * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
    }

    // Anchors stretched to the parent's edges, kept the given insets inside them.
    void Stretch(float left, float bottom, float right, float top) {
        layout_.anchorMin = {0.0f, 0.0f};
        layout_.anchorMax = {1.0f, 1.0f};
        layout_.sizeDelta = {-(left + right), -(bottom + top)};
        layout_.anchoredPosition = Vec2{left - right, bottom - top} * 0.5f;
        layout_.pivot = {0.5f, 0.5f};
        Changed();
    }

    // The distance of each edge inside its anchors (negative reaches beyond them); setting one
    // edge keeps the other three where they are.
    [[nodiscard]] float Left() const {
        return layout_.anchoredPosition.x - layout_.sizeDelta.x * layout_.pivot.x;
    }
    [[nodiscard]] float Bottom() const {
        return layout_.anchoredPosition.y - layout_.sizeDelta.y * layout_.pivot.y;
    }
    [[nodiscard]] float Right() const {
        return -(layout_.anchoredPosition.x + layout_.sizeDelta.x * (1.0f - layout_.pivot.x));
    }
    [[nodiscard]] float Top() const {
        return -(layout_.anchoredPosition.y + layout_.sizeDelta.y * (1.0f - layout_.pivot.y));
    }
    void SetLeft(float inset) {
        SetEdges(inset, -Right(), layout_.anchoredPosition.x, layout_.sizeDelta.x, layout_.pivot.x);
    }
    void SetRight(float inset) {
        SetEdges(Left(), -inset, layout_.anchoredPosition.x, layout_.sizeDelta.x, layout_.pivot.x);
    }
    void SetBottom(float inset) {
        SetEdges(inset, -Top(), layout_.anchoredPosition.y, layout_.sizeDelta.y, layout_.pivot.y);
    }
    void SetTop(float inset) {
        SetEdges(Bottom(), -inset, layout_.anchoredPosition.y, layout_.sizeDelta.y,
                 layout_.pivot.y);
    }

    // The pivot's offset from the parent's pivot, in the parent's units.
    [[nodiscard]] Vec2 LocalPivot(Vec2 parentSize, Vec2 parentPivot) const {
        Vec2 anchor{Lerp(layout_.anchorMin.x, layout_.anchorMax.x, layout_.pivot.x),
                    Lerp(layout_.anchorMin.y, layout_.anchorMax.y, layout_.pivot.y)};
        return (anchor - parentPivot) * parentSize + layout_.anchoredPosition;
    }

  private:
    friend class Transform;

    struct Layout {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100.0f, 100.0f};
    };

    void Change(Vec2& value, Vec2 to) {
        value = to;
        Changed();
    }
    // One axis from the offsets of its low and high edge from their anchors.
    void SetEdges(float low, float high, float& position, float& size, float pivotAt) {
        size = high - low;
        position = low + size * pivotAt;
        Changed();
    }
    // The owning element and everything below it are laid out again when next read.
    void Changed();

    Layout layout_;
    Transform* owner_ = nullptr;
};

}  // namespace platform
