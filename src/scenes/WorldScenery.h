#pragma once

namespace platform {
class Engine;
class Material;
}  // namespace platform

// The backdrop the character grows past, fixed in the world so rising shows: grass, hills and
// trees at the ground, a landmark for every height band, clouds higher and higher, birds, an
// airliner, then the moon and stars. Clouds drift and birds and the airliner fly on the game
// clock; the ground, clouds and landmarks darken with the sky.
void BuildScenery(platform::Engine& engine, const platform::Material& sky);
