#pragma once

namespace platform {
class PictureBook;
}  // namespace platform

// The interface's icons: the coin, the strength bolt, the settings gear, the hint's hand, the
// three upgrades, the video mark of an ad, the upgrade arrow, the padlock and the spark of a
// celebration.
void AddIconPictures(platform::PictureBook& book);
