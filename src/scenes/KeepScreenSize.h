#pragma once

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/world/Camera.h"

// Scales a world object with its distance from the camera, so it keeps the size on screen it has
// at referenceDistance while the camera backs away from the growing character. The high-score
// marker carries it so its text stays readable at any height.
class KeepScreenSize : public platform::Component {
  public:
    platform::Camera* camera = nullptr;
    float referenceDistance = 1.0f;

    void Update() override {
        const float distance =
            std::abs(transform().position().z - camera->transform().position().z);
        const float scale = distance / referenceDistance;
        // Set only when it changes: a new scale makes everything below it place itself again.
        const platform::Vec3 scaled{scale, scale, scale};
        if (transform().localScale() != scaled) transform().SetLocalScale(scaled);
    }
};
