#include "platform/sdl/TextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontBook.h"
#include "platform/sdl/Painter.h"

namespace platform {

namespace {

// Font sizes outside these bounds are unreadable or waste texture memory.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 160;

// Text is fitted into its rectangle in a few rounds, each a little below the last one's ratio
// because glyph widths do not shrink exactly with the size.
constexpr int kFitSteps = 4;
constexpr float kFitNudge = 0.97f;

int PixelSize(int size, float scale) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale)),
                      kMinPixelSize, kMaxPixelSize);
}

// The size of a run shrunk by `fit` to fit its rectangle: never below the least readable size,
// or below the run's own size where that is smaller still.
int FittedSize(int size, float scale, float fit) {
    const int full = PixelSize(size, scale);
    if (fit >= 1.0f) return full;
    const int least = std::min(full, TextPainter::kLeastFittedSize);
    return std::max(least, static_cast<int>(std::floor(static_cast<float>(full) * fit)));
}

bool IsLight(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f;
}

}  // namespace

void TextPainter::Blit(const Placed& run, float x, float y, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(run.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(run.texture, c.a);
    const SDL_FRect target{std::round(x * outputScale_) / outputScale_,
                           std::round(y * outputScale_) / outputScale_, run.width, run.height};
    SDL_RenderCopyF(renderer_, run.texture, nullptr, &target);
}

// A thin dark outline and a drop shadow, so light text reads on a bright sky as on a panel.
void TextPainter::DrawHalo(const Placed& run, float x, float y, int outline) {
    const float shadow = std::max(1.0f, run.height / 14.0f);
    const float ring =
        std::max({1.0f, std::round(run.height / 26.0f), static_cast<float>(outline)});
    Blit(run, x + shadow, y + shadow, {0.0f, 0.0f, 0.0f, run.color.a * 0.35f});
    const Color edge{0.05f, 0.07f, 0.15f, run.color.a * (outline > 0 ? 0.9f : 0.6f)};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                Blit(run, x + static_cast<float>(dx) * ring, y + static_cast<float>(dy) * ring,
                     edge);
}

int TextPainter::OutputSize(int size) const {
    return static_cast<int>(std::lround(static_cast<float>(size) * outputScale_));
}

TextPainter::TextPainter(SDL_Renderer* renderer, FontBook& fonts)
    : renderer_(renderer), fonts_(fonts), cache_(renderer, fonts) {}

TextPainter::Laid TextPainter::Lay(const std::vector<RichText::Line>& lines, float scale,
                                   float fit) {
    Laid laid;
    for (const RichText::Line& line : lines) {
        LaidLine out;
        for (const RichText::Run& run : line) {
            const int px = OutputSize(FittedSize(run.style.size, scale, fit));
            const auto skip = static_cast<float>(TTF_FontLineSkip(&fonts_.Get(px, run.style.bold)));
            out.height = std::max(out.height, skip / outputScale_);
            const TextTextureCache::Entry entry = cache_.Get(run.text, px, run.style.bold);
            if (!entry.texture || run.style.color.a <= 0.0f) continue;
            const Placed placed{entry.texture, static_cast<float>(entry.width) / outputScale_,
                                static_cast<float>(entry.height) / outputScale_, run.style.color};
            out.width += placed.width;
            out.runs.push_back(placed);
        }
        if (out.height == 0.0f) {
            const int size = line.empty() ? RichText::Style{}.size : line.front().style.size;
            const int px = OutputSize(FittedSize(size, scale, fit));
            out.height =
                static_cast<float>(TTF_FontLineSkip(&fonts_.Get(px, false))) / outputScale_;
        }
        laid.height += out.height;
        laid.width = std::max(laid.width, out.width);
        laid.lines.push_back(std::move(out));
    }
    return laid;
}

void TextPainter::Draw(const std::vector<RichText::Line>& lines, SDL_FRect rect, Text::Align align,
                       float scale, bool scrollToEnd, int outline) {
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &outputScale_, &scaleY);
    if (!(outputScale_ > 0.0f)) outputScale_ = 1.0f;
    Laid laid = Lay(lines, scale, 1.0f);
    // Text wider or taller than its rectangle is drawn smaller until it fits, never below the
    // least readable size; a log scrolls instead, and a text with no rectangle is left as it is.
    const bool fits = scrollToEnd || rect.w <= 0.0f || rect.h <= 0.0f;
    for (int step = 0; step < kFitSteps && !fits; ++step) {
        const float over = std::max(laid.width / rect.w, laid.height / rect.h);
        if (over <= 1.0f) break;
        const float fit = laid.fit / over * (step == 0 ? 1.0f : kFitNudge);
        Laid smaller = Lay(lines, scale, fit);
        if (smaller.width >= laid.width && smaller.height >= laid.height) break;  // at the least
        smaller.fit = fit;
        laid = std::move(smaller);
    }
    const float total = laid.height;

    float y = rect.y + (rect.h - total) / 2.0f;
    const bool cut = scrollToEnd && total > rect.h;
    if (scrollToEnd) y = cut ? rect.y + rect.h - total : rect.y;
    if (cut) {
        const SDL_Rect clip{static_cast<int>(rect.x), static_cast<int>(rect.y),
                            static_cast<int>(rect.w), static_cast<int>(rect.h)};
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    for (const LaidLine& line : laid.lines) {
        float x = rect.x;
        if (align == Text::Align::Center) x += (rect.w - line.width) / 2.0f;
        if (align == Text::Align::Right) x += rect.w - line.width;
        for (const Placed& run : line.runs) {
            // Runs of one line share a baseline: a smaller run sits lower in the line.
            const float top = y + (line.height - run.height) * 0.8f;
            if (IsLight(run.color)) DrawHalo(run, x, top, outline);
            Blit(run, x, top, run.color);
            x += run.width;
        }
        y += line.height;
    }
    if (cut) SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform
