#pragma once

namespace platform {

// The Penner easing curves the game uses.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    InOutSine,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eases t (0..1) along the curve; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace platform
