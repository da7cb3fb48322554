/*
 * Prepares the renderer for a frame, clears it, then draws the world and the interface over it.
 * screen_ remembers the logical size last given to SDL.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// What shows where a scene has no sky.
constexpr SDL_Color kBackdrop{24, 28, 40, 255};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const PictureBook& pictures)
    : renderer_(renderer),
      painter_(renderer),
      text_(renderer, fonts_),
      world_(painter_, text_, screen_),
      interface_(painter_, text_, pictures, screen_) {
    // Gives SDL a valid logical size before the first frame is drawn.
    Follow(Screen::kLaidOut);
}

void SdlRenderer::Follow(Vec2 screen) {
    screen_ = screen;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
}

void SdlRenderer::Render(Engine& engine) {
    if (engine.screen().size() != screen_) Follow(engine.screen().size());
    // Set every frame, because the feathered edges and translucent fills depend on blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(renderer_);
    world_.Draw(engine);
    interface_.Draw(engine);
}

}  // namespace platform
