#include "platform/world/Animator.h"

#include "platform/core/Engine.h"

namespace platform {

double Animator::engineTime() const {
    return engine().clock().time();
}

}  // namespace platform
