#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/Vector.h"
#include "platform/ui/HitTree.h"

namespace platform {

class Canvas;
class GameObject;
class Input;
class SceneTree;

// Takes the frame's press and release to the interface: a press and release over the same
// button clicks it, over the same toggle flips it. Canvases sign themselves in when they wake
// and out when they go, so a hit test walks only the interface trees, never the world.
class PointerRouter {
  public:
    explicit PointerRouter(const SceneTree& tree) : tree_(tree) {}
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // Called by the engine once a frame, after the frame's input is taken.
    void Route(const Input& input);

    // Forgets the press in progress: its release clicks nothing (a press that became a drag).
    void CancelPress();

    // The interface element under a point, topmost first; nullptr over the world.
    [[nodiscard]] GameObject* HitTest(Vec2 point) const;
    // The active canvases' objects in drawing order: by sorting order, then the order they woke.
    [[nodiscard]] std::vector<GameObject*> Canvases() const;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);

  private:
    struct Entry {
        Canvas* canvas;
        std::uint64_t order;  // when it signed in, to keep ties stable
        HitTree hits;         // its tree as the hit test walks it
    };

    // A canvas's sorting order may change after it woke; sorted before each use.
    void Sort() const;

    const SceneTree& tree_;
    ObjectRef pressed_;
    mutable std::vector<Entry> canvases_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
