#pragma once

#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {
class Transform;
}

// The world between lifts: clouds drift, birds and the airliner fly across and come round
// again, birds beat their wings, the balloon bobs. Everything follows the game clock, so it
// stands still while an ad covers the game; the list is fixed when the scenery is built, so a
// frame allocates nothing. Every place and angle follows from the time alone and nothing else
// moves these transforms, so a frame whose time has not moved leaves them as they are.
class SceneryMotion : public platform::Component {
  public:
    struct Mover {
        platform::Transform* transform = nullptr;
        platform::Vec3 home;
        float speed = 0.0f;     // world units a second along x
        float span = 0.0f;      // it comes round again after this far either side of home
        float bob = 0.0f;       // world units up and down
        float bobPhase = 0.0f;  // turns its bob runs ahead of the first mover's
        double lap = 0.0;       // twice the span, and its reciprocal, for the wrap
        double perLap = 0.0;
        // The whole laps behind it at the last frame, the first guess at this one's; none before
        // the first frame.
        double laps = std::numeric_limits<double>::quiet_NaN();
    };
    struct Wing {
        platform::Transform* transform = nullptr;
        float angle = 0.0f;  // degrees at rest; the beat swings about it
    };

    // Adds a mover that starts at its transform's present place.
    void Add(platform::Transform& transform, float speed, float span, float bob = 0.0f);
    void AddWing(platform::Transform& transform);

    void Update() override;

  private:
    std::vector<Mover> movers_;
    std::vector<Wing> wings_;
    // The clock's time the scenery was last placed at; none before the first frame.
    double placedAt_ = std::numeric_limits<double>::quiet_NaN();
};
