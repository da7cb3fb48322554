#pragma once

#include "platform/core/Vector.h"

// The game's colours, in one place.

// The same colour towards black by the share, for an edge or a shadow.
constexpr platform::Color Shade(platform::Color color, float share) {
    const float keep = 1.0f - share;
    return {color.r * keep, color.g * keep, color.b * keep, color.a};
}

// The same colour at another alpha.
constexpr platform::Color WithAlpha(platform::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// An image tinted white shows its picture as drawn.
inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The gold of amounts, highlights and the next weight.
inline constexpr platform::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
