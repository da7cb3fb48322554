#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/SdlDeleter.h"

namespace platform {

// The interface fonts, DejaVu Sans and DejaVu Sans Bold, opened once per pixel size.
// They come from the fonts-dejavu-core package; SKYLIFT_FONTS names another folder holding them.
class FontBook {
  public:
    // Throws std::runtime_error naming the font file when it cannot be found or opened.
    FontBook();

    TTF_Font& Get(int size, bool bold);

  private:
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>> fonts_;
};

}  // namespace platform
