#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {

// Lays its element's children out in rows of equal cells from the top left, every frame, and
// makes the element as tall as its rows. Children on their way out are left out, so a grid
// rebuilt in one frame closes up at once.
class GridLayout : public Component {
  public:
    int columns = 3;
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{8.0f, 8.0f};
    float padding = 8.0f;

    void Update() override { Layout(); }
    void Layout();
};

}  // namespace platform
