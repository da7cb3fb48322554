#pragma once

#include <functional>
#include <string>

#include "platform/core/ViewTemplate.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

// What the bag's two grids share: emptying a grid, and a cell that shows its entry.

void RemoveCells(platform::Engine& engine, platform::GameObject& grid);

// The cell made from the template under the grid: child 1 shows the name, child 2 the icon, a
// click runs focus and, when selectedBackground is given, child 0 shows it.
platform::GameObject& MakeCell(platform::Engine& engine, platform::GameObject& grid,
                               const platform::ViewTemplate& cellTemplate, const std::string& name,
                               const std::string& icon, const platform::ViewTemplate& model,
                               std::function<void(platform::GameObject& cell)> focus,
                               const std::string* selectedBackground);
