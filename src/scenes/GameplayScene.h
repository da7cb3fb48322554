#pragma once

namespace platform {
class Engine;
}  // namespace platform

class SceneValues;

// "Gameplay": the character, its camera and sky, the game manager and the main screen, with the
// shipped scene values or the given ones.
void BuildGameplayScene(platform::Engine& engine);
void BuildGameplaySceneWith(platform::Engine& engine, const SceneValues& values);
