#pragma once

namespace platform {
class PictureBook;
}  // namespace platform

// The loading screen's pictures: the character lifting a barbell over its head before the sun,
// and a cloud.
void AddTitlePictures(platform::PictureBook& book);
