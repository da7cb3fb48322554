#pragma once

#include "platform/core/Vector.h"

// The game's colours, in one place: first what the game's rules fix, then the look its screens
// share. Colours only the world's models use (the character, the scenery) stay with them.

// The same colour towards black by the share, for an edge or a shadow.
constexpr platform::Color Shade(platform::Color color, float share) {
    const float keep = 1.0f - share;
    return {color.r * keep, color.g * keep, color.b * keep, color.a};
}

// --- Fixed by the rules.

// An image tinted white shows its picture as drawn: the bag's button face once the item is worn,
// and every picture the screens show as it is.
inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The bag's equip button reading "EQUIP".
inline constexpr platform::Color kEquipYellow{1.0f, 1.0f, 0.0f, 1.0f};
// The bag's tag texts of an owned and of the equipped entry.
inline constexpr platform::Color kOwnedText{0.0f, 91.0f / 255.0f, 149.0f / 255.0f, 1.0f};
inline constexpr platform::Color kSelectedText{206.0f / 255.0f, 73.0f / 255.0f, 0.0f, 1.0f};
// The alpha of an upgrade's buy button, or of a ladder cell's money button, the saved money does
// not reach yet.
inline constexpr float kUnaffordableAlpha = 100.0f / 255.0f;

// --- The look.

inline constexpr platform::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
// Buttons that pay or act, and buttons that show an ad.
inline constexpr platform::Color kButtonGreen{0.25f, 0.72f, 0.35f, 1.0f};
inline constexpr platform::Color kAdPurple{0.62f, 0.36f, 0.9f, 1.0f};
// Amounts, highlights, the focused tab and the next weight.
inline constexpr platform::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
// Over the game behind a modal screen.
inline constexpr platform::Color kDim{0.0f, 0.0f, 0.0f, 0.62f};
// The card of the bag and the upgrade screen.
inline constexpr platform::Color kPanelCard{0.1f, 0.12f, 0.26f, 0.98f};
// Captions and notes under a title.
inline constexpr platform::Color kCaption{0.72f, 0.76f, 0.9f, 1.0f};
// A panel's close button.
inline constexpr platform::Color kCloseRed{0.9f, 0.27f, 0.3f, 1.0f};
// The three upgrades' own colours: their pictures and the bursts of their purchases.
inline constexpr platform::Color kLiftSpeedBlue{0.3f, 0.75f, 1.0f, 1.0f};
inline constexpr platform::Color kEarningOrange{1.0f, 0.55f, 0.2f, 1.0f};
inline constexpr platform::Color kOfflineMoon{0.98f, 0.9f, 0.45f, 1.0f};
