/*
 * Starts SDL, then its font and image libraries, and shuts them down in reverse.
 */
#include "platform/sdl/SdlSession.h"

#include <SDL_ttf.h>

// SDL_image writes the PNG screenshot; the web build has none.
#ifdef SKYLIFT_HAS_SDL_IMAGE
#include <SDL_image.h>
#endif

#include <stdexcept>
#include <string>

namespace platform {

SdlSession::SdlSession(Uint32 subsystems) {
    if (SDL_Init(subsystems) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    // A constructor that throws never gets its destructor run, so each failure must undo the
    // earlier steps itself.
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
#ifdef SKYLIFT_HAS_SDL_IMAGE
    // IMG_Init returns the formats it has ready, so the PNG bit is tested rather than zero.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_image could not start: ") + IMG_GetError());
    }
#endif
}

SdlSession::~SdlSession() {
#ifdef SKYLIFT_HAS_SDL_IMAGE
    IMG_Quit();
#endif
    TTF_Quit();
    SDL_Quit();
}

}  // namespace platform
