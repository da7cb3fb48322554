#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A picture in the interface: the picture its sprite names in the game's picture book, else its
// plain shape, in its colour. An image filled partly (a progress bar) shows fillAmount of its
// width from the left.
class Image : public Graphic {
  public:
    enum class Shape { Rectangle, RoundedRectangle, Circle };

    std::string sprite;
    Shape shape = Shape::RoundedRectangle;
    bool filled = false;
    float fillAmount = 1.0f;
};

}  // namespace platform
