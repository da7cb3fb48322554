#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/time/Ease.h"

// The tuning values of the gameplay scene, read from assets/scene.json: lift timing, growth,
// sky fade, camera, the two effect pools and the boost buttons.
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

    // One boost button: the boost type it offers, how long that boost lasts, and its delays
    // before it first shows and before it comes back after a tap, all in seconds.
    struct BoostOption {
        int type;
        float duration;
        float firstDelay;
        float otherDelay;
    };
    // The left column holds this many buttons.
    static constexpr std::size_t kMaxBoostOptions = 2;

    Player player;
    Camera camera;
    Popups popups;
    Money money;
    std::vector<BoostOption> boostOptions;

    // Throws std::runtime_error naming the file and the field that is missing or wrong.
    static SceneValues Load(const std::filesystem::path& file);
    // The shipped file.
    static const SceneValues& Shipped();
};
