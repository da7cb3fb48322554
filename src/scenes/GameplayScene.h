#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

// "Gameplay": the character, its camera and sky, the game manager and the main screen.
void BuildGameplayScene(platform::Engine& engine, platform::Scene& scene);
