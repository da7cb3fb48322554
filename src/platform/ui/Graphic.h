#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {

// Something drawn in the interface: a colour with alpha, and whether the pointer hits it.
class Graphic : public Component {
  public:
    Color color;
    // A graphic the pointer hits counts as "over the interface" and blocks taps on the world.
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace platform
