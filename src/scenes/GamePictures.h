#pragma once

namespace platform {
class PictureBook;
}  // namespace platform

// The pictures the game's images name by their sprites: the interface's icons, the bag's panels
// and pictures and the loading screen's title picture. Built once, shared by every renderer.
const platform::PictureBook& GamePictures();
