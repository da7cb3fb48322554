#pragma once

#include "platform/core/Vector.h"

namespace platform {

class GameObject;

// An interface element's rectangle on the screen, in interface pixels with y upwards: its laid-out
// size scaled by every parent, placed around its pivot. A mirrored element (a negative scale) is
// drawn reflected across its pivot and covers that reflected rectangle, so it is tapped where it
// is drawn. What the pointer hits, what the painter fills and where a model player taps all come
// from here.
struct ScreenRect {
    Vec2 min;   // the bottom-left corner
    Vec2 size;  // never negative

    [[nodiscard]] static ScreenRect Of(const GameObject& object);

    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= min.x + size.x && point.y >= min.y &&
               point.y <= min.y + size.y;
    }
    [[nodiscard]] Vec2 Centre() const { return min + size * 0.5f; }
};

}  // namespace platform
