#pragma once

#include <string_view>

namespace platform {
class Engine;
}

// Registers "Loading Scene" and "Gameplay" with the engine.
void RegisterGameScenes(platform::Engine& engine);

// The scene the app opens on.
inline constexpr std::string_view kFirstScene = "Loading Scene";
