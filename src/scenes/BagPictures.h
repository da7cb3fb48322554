#pragma once

namespace platform {
class PictureBook;
}  // namespace platform

// The bag's pictures: cell backgrounds, tags and equip buttons as framed panels, the satchel of
// the bag button and the no-hat icon.
void AddBagPictures(platform::PictureBook& book);
