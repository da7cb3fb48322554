/*
 * Maps an Ease to the matching tweeny curve, run from 0 to 1 so that the result is the eased
 * fraction itself: at t = 0.5, InQuad gives 0.25 and OutQuad 0.75.
 */
#include "platform/time/Ease.h"

#include <tweeny/easing.h>

namespace platform {

float Evaluate(Ease ease, float t) {
    using tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return easing::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return easing::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return easing::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return easing::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return easing::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            // The back curves leave the 0..1 range on the way: this one dips below 0 first, and
            // OutBack passes 1 before settling.
            return easing::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return easing::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return easing::backInOut.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return easing::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    }
    // Reached by a value that matches no enumerator; t comes back uneased.
    return t;
}

}  // namespace platform
