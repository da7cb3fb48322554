#pragma once

#include <functional>

namespace platform {

class GameObject;

// A view template fills a freshly made object with its components and children.
// Engine::Instantiate runs it under a parent and returns the new root.
using ViewTemplate = std::function<void(GameObject& root)>;

}  // namespace platform
