/*
 * Finds both font files at construction, so a missing one fails early, and opens a font when its
 * size and weight are first asked for.
 */
#include "platform/sdl/FontBook.h"

#include <stdexcept>
#include <vector>

#include "platform/services/Settings.h"

namespace platform {

namespace {

std::filesystem::path Locate(const char* file) {
    std::vector<std::filesystem::path> folders;
    // The search runs per file, so a custom folder with only one of the fonts leaves the other to
    // the package's folder.
    if (const auto custom = Settings::ProcessVariable("SKYLIFT_FONTS");
        custom && !custom->empty()) {
        folders.emplace_back(*custom);
    }
    // Where fonts-dejavu-core installs them.
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& folder : folders) {
        if (std::filesystem::exists(folder / file)) return folder / file;
    }
    throw std::runtime_error(std::string("font ") + file +
                             " not found: install fonts-dejavu-core or set SKYLIFT_FONTS");
}

}  // namespace

FontBook::FontBook() : regular_(Locate("DejaVuSans.ttf")), bold_(Locate("DejaVuSans-Bold.ttf")) {}

TTF_Font& FontBook::Get(int size, bool bold) {
    // This adds an empty slot if there is none; should opening fail, it stays empty and the next
    // call tries again.
    auto& slot = fonts_[{size, bold}];
    if (!slot) {
        const std::filesystem::path& file = bold ? bold_ : regular_;
        slot.reset(TTF_OpenFont(file.c_str(), size));
        if (!slot) {
            throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
        }
    }
    return *slot;
}

}  // namespace platform
