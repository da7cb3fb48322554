/*
 * Each function starts from the element's current value and passes a lambda that writes the
 * tweened value back, with the element's address as the key for cancelling.
 */
#include "platform/ui/InterfaceTweens.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace platform {

Tweener::Tween Fade(Tweener& tweener, Graphic& target, float to, float duration) {
    // The lambda holds target by reference, so the element must still exist whenever the tween
    // calls it.
    return tweener.To(
        target.gameObject(), &target, target.color.a, to,
        [&target](float a) { target.color.a = a; }, duration);
}

Tweener::Tween ColorTo(Tweener& tweener, Graphic& target, Color to, float duration) {
    return tweener.To(
        target.gameObject(), &target, target.color, to, [&target](Color c) { target.color = c; },
        duration);
}

Tweener::Tween Fill(Tweener& tweener, Image& target, float to, float duration) {
    return tweener.To(
        target.gameObject(), &target, target.fillAmount, to,
        [&target](float f) { target.fillAmount = f; }, duration);
}

Tweener::Tween SliderValue(Tweener& tweener, Slider& target, float to, float duration) {
    // Going through SetValue clamps the value to the slider's range and updates its fill image.
    return tweener.To(
        target.gameObject(), &target, target.value(), to,
        [&target](float v) { target.SetValue(v); }, duration);
}

}  // namespace platform
