/*
 * Derives the interface size from the output's shape and passes it to the following canvases.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace platform {

Vec2 Screen::Fitting(Vec2 output) {
    if (output.x <= 0.0f || output.y <= 0.0f) return kLaidOut;
    // A 1080x2400 output gives 900; 1920x1080 gives 228, raised to 720.
    const float height = std::round(kLaidOut.x * output.y / output.x);
    return {kLaidOut.x, std::clamp(height, kLaidOut.y, kTallest.y)};
}

void Screen::Resize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    for (Canvas* canvas : canvases_) canvas->Cover(size_);
}

void Screen::Follow(Canvas& canvas) {
    canvases_.push_back(&canvas);
    // Covered now, because Resize skips an unchanged size.
    canvas.Cover(size_);
}

void Screen::Unfollow(const Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

}  // namespace platform
