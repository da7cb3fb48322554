/*
 * Keeps rasterised text by string, size and weight, rendering a run only when it is missing. The
 * map finds a run and the list orders them by use; both must change together, since each slot
 * points at its key in the list.
 */
#include "platform/sdl/TextTextureCache.h"

#include <SDL_ttf.h>

#include "platform/sdl/FontBook.h"

namespace platform {

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontBook& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity) {}

TextTextureCache::~TextTextureCache() {
    for (auto& [key, slot] : entries_) SDL_DestroyTexture(slot.entry.texture);
}

TextTextureCache::Entry TextTextureCache::Get(const std::string& text, int size, bool bold) {
    if (text.empty()) return {};
    Key key{text, size, bold};
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node without invalidating the stored iterator.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.entry;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(&fonts_.Get(size, bold), text.c_str(), {255, 255, 255, 255});
    if (!surface) return {};
    Entry entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    // Failures are not kept, so the next call tries again.
    if (!entry.texture) return {};
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);

    // Dropping a run destroys its texture, so an entry handed out earlier must not be used after
    // that.
    if (entries_.size() >= capacity_) {
        auto oldest = entries_.find(ages_.back());
        SDL_DestroyTexture(oldest->second.entry.texture);
        entries_.erase(oldest);
        ages_.pop_back();
    }
    ages_.push_front(key);
    entries_.emplace(std::move(key), Slot{entry, ages_.begin()});
    return entry;
}

}  // namespace platform
