#pragma once

namespace platform {
class Engine;
class Material;
}  // namespace platform

// The backdrop the character grows past, fixed in the world so rising shows: grass, hills and
// trees at the ground, clouds higher and higher, birds, a plane, then the moon and stars. The
// ground and clouds darken with the sky.
void BuildScenery(platform::Engine& engine, const platform::Material& sky);
