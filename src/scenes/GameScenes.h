#pragma once

#include <string_view>

namespace platform {
class Engine;
}

struct Catalogs;

// Registers "Loading Scene" and "Gameplay" with the engine; the gameplay on the shipped
// catalogs or on the given ones (which outlive the engine).
void RegisterGameScenes(platform::Engine& engine);
void RegisterGameScenes(platform::Engine& engine, const Catalogs& catalogs);

// The scene the app opens on.
inline constexpr std::string_view kFirstScene = "Loading Scene";
