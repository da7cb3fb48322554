#pragma once

#include "platform/core/Component.h"

namespace platform {

// Shows the world shapes below its interface element as a picture: the model seen from the
// front, fitted whole and centred in the element's rectangle (a weight's icon in a shop cell).
// The world painter leaves these shapes alone.
class ModelView : public Component {};

}  // namespace platform
