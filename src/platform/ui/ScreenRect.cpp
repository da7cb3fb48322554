#include "platform/ui/ScreenRect.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

// One axis: the element reaches back from its pivot by the pivot's share of its scaled length and
// on by the rest; a negative scale swaps the two ends.
void Span(float at, float length, float scale, float pivot, float& low, float& extent) {
    const float scaled = length * scale;
    low = at - pivot * scaled;
    if (scaled < 0.0f) low += scaled;
    extent = std::abs(scaled);
}

}  // namespace

ScreenRect ScreenRect::Of(const GameObject& object) {
    const Transform& t = object.transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const Vec2 size = t.RectSize();
    const Vec2 pivot = t.RectPivot();
    ScreenRect rect;
    Span(p.x, size.x, s.x, pivot.x, rect.min.x, rect.size.x);
    Span(p.y, size.y, s.y, pivot.y, rect.min.y, rect.size.y);
    return rect;
}

}  // namespace platform
