// The hat the player wears. The first catalog hat, worn on a fresh install, has no model to show.

#include "lifting/PlayerController.h"

void PlayerController::ChangeFashion(const FashionData& /*fashion*/,
                                     platform::GameObject* /*selectedItem*/) {}
