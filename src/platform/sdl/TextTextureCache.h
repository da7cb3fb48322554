#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>

namespace platform {

class FontBook;

// Rendered runs of text as white textures, tinted when drawn, so one texture serves every
// colour and fade of the same text. Sizes are the output's pixels the run is rasterised at. The
// least recently used ones are dropped past the bound.
class TextTextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontBook& fonts, std::size_t capacity = 256);
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;
    ~TextTextureCache();

    // The texture of the run; an empty entry for empty text or when the font cannot render it.
    Entry Get(const std::string& text, int size, bool bold);
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

  private:
    using Key = std::tuple<std::string, int, bool>;
    struct Slot {
        Entry entry;
        std::list<Key>::iterator age;
    };

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::size_t capacity_;
    std::list<Key> ages_;  // most recent first
    std::map<Key, Slot> entries_;
};

}  // namespace platform
