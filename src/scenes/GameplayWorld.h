#pragma once

#include "scenes/SceneValues.h"

namespace platform {
class Camera;
class Engine;
class GameObject;
class Material;
}  // namespace platform

class PlayerController;

// The world half of the gameplay scene: camera, sky, the character and the high-score marker.
platform::Camera& BuildCamera(platform::Engine& engine, const SceneValues::Camera& values);
// The sky, lit by its material's "_Exposure", and the scenery fixed in the world below it.
platform::Material& BuildSky(platform::Engine& engine);
// "Player" at the origin, with its hands, head point and the current-height marker.
PlayerController& BuildPlayer(platform::Engine& engine, const SceneValues::Player& values);
// Free-standing; it keeps its size on screen as the camera backs away.
platform::GameObject& BuildHighScoreMarker(platform::Engine& engine, platform::Camera& camera,
                                           const SceneValues::Camera& values);
