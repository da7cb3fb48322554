#pragma once

namespace platform {

// Lets std::unique_ptr own an SDL handle: releases it with the given SDL function, e.g.
// std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>.
template <auto Release>
struct SdlDeleter {
    template <class Handle>
    void operator()(Handle* handle) const {
        Release(handle);
    }
};

}  // namespace platform
