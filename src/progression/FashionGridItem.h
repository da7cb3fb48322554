#pragma once

#include "model/FashionData.h"
#include "platform/core/ViewTemplate.h"
#include "scaffolding/Published.h"

namespace platform {
class GameObject;
}  // namespace platform

class GameManager;

// The bag's hat grid: one cell per catalog hat under its own object, made from the template of
// the worn, an owned or a locked hat. Every cell shows its hat and can be focused.
class FashionGridItem : public Published<FashionGridItem> {
  public:
    platform::ViewTemplate currentFashionPrefab;  // scene
    platform::ViewTemplate ownedFashionPrefab;    // scene
    platform::ViewTemplate lockedFashionPrefab;   // scene

    // Rebuilds the grid; returns the worn hat's cell, or none.
    platform::GameObject* GenerateItem(GameManager* gameManager);

  private:
    platform::GameObject& InstantiateItem(const platform::ViewTemplate& cellTemplate,
                                          const FashionData& fashion, GameManager* gameManager,
                                          bool selected);
};
