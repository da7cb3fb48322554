#include "platform/sdl/SdlRenderer.h"

#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// What shows where a scene has no sky.
constexpr SDL_Color kBackdrop{24, 28, 40, 255};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const PictureBook& pictures)
    : renderer_(renderer),
      painter_(renderer),
      text_(renderer, fonts_),
      world_(painter_, text_, Canvas::kScreenSize),
      interface_(painter_, text_, pictures, Canvas::kScreenSize) {
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(Canvas::kScreenSize.x),
                             static_cast<int>(Canvas::kScreenSize.y));
}

void SdlRenderer::Render(Engine& engine) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(renderer_);
    world_.Draw(engine);
    interface_.Draw(engine);
}

}  // namespace platform
