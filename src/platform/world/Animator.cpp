/*
 * Reads the time from the tree's GameClock on each call.
 */
#include "platform/world/Animator.h"

#include "platform/core/SceneTree.h"
#include "platform/time/GameClock.h"

namespace platform {

double Animator::engineTime() const {
    return tree().Get<GameClock>()->time();
}

}  // namespace platform
