#pragma once

#include "model/WeightData.h"
#include "platform/core/ViewTemplate.h"
#include "scaffolding/Published.h"

namespace platform {
class GameObject;
}  // namespace platform

class GameManager;

// The bag's weight grid: one cell per catalog weight under its own object, made from the
// template of the equipped, an owned or a locked weight. Locked cells are left as the template
// makes them and do not react.
class WeightGridItem : public Published<WeightGridItem> {
  public:
    platform::ViewTemplate currentWeightPrefab;  // scene
    platform::ViewTemplate ownedWeightPrefab;    // scene
    platform::ViewTemplate lockedWeightPrefab;   // scene

    // Rebuilds the grid; returns the equipped weight's cell, or none.
    platform::GameObject* GenerateItem(GameManager* gameManager);

  private:
    platform::GameObject& InstantiateItem(const platform::ViewTemplate& cellTemplate,
                                          const WeightData& weight, GameManager* gameManager,
                                          bool selected);
};
