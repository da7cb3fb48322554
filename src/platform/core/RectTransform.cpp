/*
 * Reports a layout change to the owning transform, if there is one.
 */
#include "platform/core/RectTransform.h"

#include "platform/core/Transform.h"

namespace platform {

void RectTransform::Changed() {
    if (owner_) owner_->Invalidate();
}

}  // namespace platform
