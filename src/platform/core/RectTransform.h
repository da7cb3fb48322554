#pragma once

#include "platform/core/Vector.h"

namespace platform {

// The rectangle of an interface element, laid out in its parent's rectangle the way the common
// UI toolkits do: anchors are fractions of the parent, the pivot a fraction of the element, and
// the anchored position the pivot's offset from the anchor point. Interface coordinates are
// pixels with y upwards.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // The element's size inside a parent of the given size.
    [[nodiscard]] Vec2 Size(Vec2 parentSize) const {
        return parentSize * (anchorMax - anchorMin) + sizeDelta;
    }

    // Anchors stretched to the parent's edges, kept the given insets inside them.
    void Stretch(float left, float bottom, float right, float top) {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {-(left + right), -(bottom + top)};
        anchoredPosition = {left - right, bottom - top};
        anchoredPosition = anchoredPosition * 0.5f;
        pivot = {0.5f, 0.5f};
    }

    // The distance of each edge inside its anchors (negative reaches beyond them); setting one
    // edge keeps the other three where they are.
    [[nodiscard]] float Left() const { return anchoredPosition.x - sizeDelta.x * pivot.x; }
    [[nodiscard]] float Bottom() const { return anchoredPosition.y - sizeDelta.y * pivot.y; }
    [[nodiscard]] float Right() const {
        return -(anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x));
    }
    [[nodiscard]] float Top() const {
        return -(anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y));
    }
    void SetLeft(float inset) {
        SetEdges(inset, -Right(), anchoredPosition.x, sizeDelta.x, pivot.x);
    }
    void SetRight(float inset) {
        SetEdges(Left(), -inset, anchoredPosition.x, sizeDelta.x, pivot.x);
    }
    void SetBottom(float inset) {
        SetEdges(inset, -Top(), anchoredPosition.y, sizeDelta.y, pivot.y);
    }
    void SetTop(float inset) {
        SetEdges(Bottom(), -inset, anchoredPosition.y, sizeDelta.y, pivot.y);
    }

    // The pivot's offset from the parent's pivot, in the parent's units.
    [[nodiscard]] Vec2 LocalPivot(Vec2 parentSize, Vec2 parentPivot) const {
        Vec2 anchor{Lerp(anchorMin.x, anchorMax.x, pivot.x),
                    Lerp(anchorMin.y, anchorMax.y, pivot.y)};
        return (anchor - parentPivot) * parentSize + anchoredPosition;
    }

  private:
    // One axis from the offsets of its low and high edge from their anchors.
    static void SetEdges(float low, float high, float& position, float& size, float pivotAt) {
        size = high - low;
        position = low + size * pivotAt;
    }
};

}  // namespace platform
