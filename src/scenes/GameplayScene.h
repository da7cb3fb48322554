#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

class SceneValues;

// "Gameplay": the character, its camera and sky, the game manager and the main screen, with the
// shipped scene values or the given ones.
void BuildGameplayScene(platform::Engine& engine, platform::Scene& scene);
void BuildGameplaySceneWith(platform::Engine& engine, const SceneValues& values);
