#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {

// The root of an interface tree drawn over the world in screen pixels. Its object's rectangle
// is the screen; objects below it are interface elements, drawn in child order, later on top.
class Canvas : public Component {
  public:
    // The portrait phone screen every backend draws, in interface pixels.
    static constexpr Vec2 kScreenSize{405.0f, 720.0f};

    // Interface pixels (origin bottom left, y up) of a screen pixel (origin top left, y down),
    // as the window and every desktop tool count them.
    static constexpr Vec2 FromScreenPixel(Vec2 pixel) { return {pixel.x, kScreenSize.y - pixel.y}; }

    int sortingOrder = 0;

    // A root canvas the scene left unsized covers the screen, so stretched children fill it
    // and the hit test and the renderer agree on where everything is.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform
