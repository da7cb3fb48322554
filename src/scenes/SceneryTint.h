#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {
class Material;
class Shape;
}  // namespace platform

// Dims the shapes under its object with the sky's "_Exposure", so the ground and clouds fall
// into shadow as the day sky turns to night.
class SceneryTint : public platform::Component {
  public:
    const platform::Material* sky = nullptr;

    void Start() override;
    void Update() override;

  private:
    struct Tinted {
        platform::Shape* shape;
        platform::Color day;
    };
    std::vector<Tinted> shapes_;
    float light_ = -1.0f;  // the light the shapes show; none before the first frame
    // The sky's floats as last read: they change at most once a lift.
    const platform::Material* readFrom_ = nullptr;
    std::uint64_t readChanges_ = 0;
};
