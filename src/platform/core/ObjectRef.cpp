#include "platform/core/ObjectRef.h"

#include "platform/core/Engine.h"

namespace platform {

GameObject* ObjectRef::Get(const Engine& engine) const {
    return engine.Resolve(*this);
}

}  // namespace platform
