#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/world/Material.h"

// The demo's sky material, fading from day to night and back over a cycle.
class DemoSky : public platform::Component {
  public:
    platform::Material material{"Demo Sky"};
    float cycleSeconds = 20.0f;

    void Update() override {
        const double phase = engine().clock().time() / cycleSeconds * 2.0 * std::numbers::pi;
        material.SetFloat("_Exposure", static_cast<float>(0.5 + 0.5 * std::cos(phase)));
    }
};
