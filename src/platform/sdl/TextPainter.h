#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/RichText.h"
#include "platform/sdl/TextTextureCache.h"
#include "platform/ui/Text.h"

namespace platform {

class FontBook;

// Lays out lines of styled runs in a screen rectangle (y down): the block centred vertically,
// each line aligned left, centred or right. Light text gets a thin dark outline and a drop shadow
// so it reads on the sky as well as on panels. Sizes and places are interface pixels; the glyphs
// are rasterised at the output's own pixels (the renderer's scale, 2 to 3 on a phone), so text
// stays crisp where the screen is drawn scaled up.
class TextPainter {
  public:
    // Text shrunk to fit its rectangle stops at this size in pixels, the least that reads well
    // on a phone.
    static constexpr int kLeastFittedSize = 12;

    TextPainter(SDL_Renderer* renderer, FontBook& fonts);

    // `scale` multiplies every run's size (an element scaled up or down). Text wider or taller
    // than the rectangle is drawn smaller, down to `kLeastFittedSize`, never cut or broken. With
    // `scrollToEnd` the block starts at the top instead, and one taller than the rectangle is cut
    // to it, its last line at the bottom. `outline` is the least width in pixels of light text's
    // outline.
    void Draw(const std::vector<RichText::Line>& lines, SDL_FRect rect, Text::Align align,
              float scale, bool scrollToEnd = false, int outline = 0);

  private:
    // A rendered run in interface pixels; its texture holds output pixels.
    struct Placed {
        SDL_Texture* texture;
        float width;
        float height;
        Color color;
    };
    struct LaidLine {
        std::vector<Placed> runs;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Laid {
        std::vector<LaidLine> lines;
        float width = 0.0f;   // of the widest line
        float height = 0.0f;  // of all lines
        float fit = 1.0f;
    };
    // The lines at `scale`, shrunk by `fit` (1 for their own size).
    Laid Lay(const std::vector<RichText::Line>& lines, float scale, float fit);
    // The output pixels of a font size in interface pixels.
    [[nodiscard]] int OutputSize(int size) const;
    void DrawHalo(const Placed& run, float x, float y, int outline);
    // At a whole output pixel, so glyphs land on the pixels they were rasterised for.
    void Blit(const Placed& run, float x, float y, Color color);

    SDL_Renderer* renderer_;
    // Output pixels per interface pixel, as of the text being drawn.
    float outputScale_ = 1.0f;
    FontBook& fonts_;
    TextTextureCache cache_;
};

}  // namespace platform
