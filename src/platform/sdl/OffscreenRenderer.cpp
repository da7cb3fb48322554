/*
 * Renders frames without a window: a software renderer draws into a memory surface, from which
 * single pixels, the size or a PNG can be read. Render has to come first for the pixels to show a
 * frame.
 */
#include "platform/sdl/OffscreenRenderer.h"

// SDL_image writes the PNG screenshot; the web build has none.
#ifdef SKYLIFT_HAS_SDL_IMAGE
#include <SDL_image.h>
#endif

#include <stdexcept>
#include <string>

#include "platform/sdl/SdlRenderer.h"

namespace platform {

// Fractions of a pixel are cut off, so size() can be smaller than what was asked for.
OffscreenRenderer::OffscreenRenderer(const PictureBook& pictures, Vec2 pixels)
    : surface_(SDL_CreateRGBSurfaceWithFormat(
          0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    }
    // Throws when the fonts are missing; the members above are released all the same.
    drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), pictures);
}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Render(Engine& engine) {
    drawer_->Render(engine);
    // SDL may queue drawing commands; presenting carries them out, so the surface holds the
    // finished frame.
    SDL_RenderPresent(renderer_.get());
}

// The caller keeps x and y within size(), as nothing is checked here.
SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
    // Rows are stepped by the pitch, in bytes, because a row may be padded beyond width * 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
    SDL_Color c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Vec2 OffscreenRenderer::size() const {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
#ifdef SKYLIFT_HAS_SDL_IMAGE
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
#else
    throw std::runtime_error("cannot write " + file.string() +
                             ": this build has no PNG screenshots");
#endif
}

}  // namespace platform
