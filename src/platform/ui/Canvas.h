#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {

// The root of an interface tree drawn over the world in screen pixels. Its object's rectangle
// is the screen; objects below it are interface elements, drawn in child order, later on top.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    // A root canvas the scene left unsized covers the screen and follows its size, so stretched
    // children fill it and the hit test and the renderer agree on where everything is.
    void Awake() override;
    void OnDestroy() override;

    // Sizes the canvas to a screen of that size.
    void Cover(Vec2 screen);

  private:
    bool followsScreen_ = false;
};

}  // namespace platform
