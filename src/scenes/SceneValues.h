#pragma once

#include <filesystem>

#include "platform/core/Vector.h"
#include "platform/time/Ease.h"

// The tuning values of the gameplay scene, read from assets/scene.json: lift timing, growth,
// sky fade, camera, and the two effect pools.
class SceneValues {
  public:
    struct Player {
        float autoClickInterval;
        float waitClickTime;
        float scalePercent;
        float switchEnvMinHgt;
        float switchEnvMaxHgt;
    };
    struct Camera {
        float fieldOfView;
        float minFov;
        float maxFov;
        platform::Vec3 position;
    };
    struct Popups {
        int amountToPool;
        float moveUpHeight;
        float moveUpDuration;
        float fadeOutDuration;
        float fadeTarget;
        platform::Ease moveEase;
        platform::Ease fadeEase;
    };
    struct Money {
        int amountToPool;
        float moveDuration;
        platform::Ease moveEase;
    };

    Player player;
    Camera camera;
    Popups popups;
    Money money;

    // Throws std::runtime_error naming the file and the field that is missing or wrong.
    static SceneValues Load(const std::filesystem::path& file);
    // The shipped file.
    static const SceneValues& Shipped();
};
