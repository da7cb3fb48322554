#pragma once

#include "platform/core/Vector.h"
#include "platform/time/Tweener.h"

namespace platform {

class Graphic;
class Image;
class Slider;

// Tweens of the interface's values: each hands the tweener the setter of its element, so the
// tweener knows no interface type. Kill(&element) cancels them like any other.
Tweener::Tween Fade(Tweener& tweener, Graphic& target, float to, float duration);
Tweener::Tween ColorTo(Tweener& tweener, Graphic& target, Color to, float duration);
Tweener::Tween Fill(Tweener& tweener, Image& target, float to, float duration);
Tweener::Tween SliderValue(Tweener& tweener, Slider& target, float to, float duration);

}  // namespace platform
