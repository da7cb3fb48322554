#pragma once

#include "platform/core/Vector.h"

namespace platform {
class Engine;
}  // namespace platform

class SceneValues;
struct Catalogs;

// A point over the character, clear of every interface element, in interface pixels from the
// screen's bottom left: the same on every screen, since the world and the bottom of the
// interface keep their place above the bottom edge. A tap there lifts.
inline constexpr platform::Vec2 kCharacterTapPoint{202.5f, 420.0f};

// "Gameplay": the character, its camera and sky, the game manager and the main screen, with the
// shipped scene values or the given ones, and the shipped catalogs or the given ones (which
// outlive the scene).
void BuildGameplayScene(platform::Engine& engine);
void BuildGameplaySceneWith(platform::Engine& engine, const SceneValues& values);
void BuildGameplaySceneWith(platform::Engine& engine, const SceneValues& values,
                            const Catalogs& catalogs);
