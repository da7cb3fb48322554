#pragma once

#include "platform/core/Component.h"
#include "platform/world/Material.h"

// Owns a material for as long as its scene object lives, so shapes and game code can share it.
class MaterialHolder : public platform::Component {
  public:
    platform::Material material;
};
