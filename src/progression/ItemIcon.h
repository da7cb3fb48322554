#pragma once

#include <string>

#include "platform/core/ViewTemplate.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

// Shows an item's icon on an icon element: its model seen from the front in the element's model
// view or, when the model has no parts, its picture. Whatever the element showed is replaced.
void ShowIcon(platform::Engine& engine, platform::GameObject& icon, const std::string& sprite,
              const platform::ViewTemplate& model, const std::string& name);
