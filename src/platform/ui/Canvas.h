#pragma once

#include "platform/core/Component.h"

namespace platform {

// The root of an interface tree drawn over the world in screen pixels. Its object's rectangle
// is the screen; objects below it are interface elements, drawn in child order, later on top.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
};

}  // namespace platform
