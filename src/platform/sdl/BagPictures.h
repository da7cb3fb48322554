#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/core/Vector.h"

namespace platform {

class Painter;

// The named pictures of the bag screen (cell backgrounds, tags, equip buttons, the bag and the
// no-hat icon), tinted by the image's colour. False for a name that is not one of them.
bool DrawBagPicture(Painter& painter, std::string_view sprite, SDL_FRect rect, Color tint);

}  // namespace platform
