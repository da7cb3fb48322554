#pragma once

#include "platform/core/Vector.h"

// The colours of the world's models that the title picture shows too: the character, the sky
// and the grass.

inline constexpr platform::Color kSkin{0.98f, 0.8f, 0.66f, 1.0f};
inline constexpr platform::Color kShirt{0.93f, 0.3f, 0.28f, 1.0f};
inline constexpr platform::Color kShorts{0.2f, 0.3f, 0.58f, 1.0f};
inline constexpr platform::Color kShoes{0.17f, 0.18f, 0.24f, 1.0f};
inline constexpr platform::Color kHair{0.36f, 0.22f, 0.13f, 1.0f};
inline constexpr platform::Color kEyeWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kPupil{0.1f, 0.1f, 0.16f, 1.0f};
inline constexpr platform::Color kMouth{0.62f, 0.22f, 0.22f, 1.0f};
inline constexpr platform::Color kBadge{1.0f, 0.82f, 0.2f, 1.0f};
inline constexpr platform::Color kSkyBlue{0.45f, 0.72f, 0.95f, 1.0f};
inline constexpr platform::Color kGrass{0.36f, 0.7f, 0.3f, 1.0f};
inline constexpr platform::Color kGrassEdge{0.5f, 0.82f, 0.36f, 1.0f};
inline constexpr platform::Color kCloud{1.0f, 1.0f, 1.0f, 0.92f};
