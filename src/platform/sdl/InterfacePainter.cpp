/*
 * Walks each canvas's tree and draws its elements in window pixels. DrawTree handles one object,
 * then either recurses into its children or passes them to DrawClipped for a scroll window or
 * DrawModel for a model view. The pressed state travels down as an argument, and the clip
 * rectangle lives in the SDL renderer, so DrawClipped has to put it back. Pictures, solids and
 * texts go to their own painters.
 */
#include "platform/sdl/InterfacePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/RichText.h"
#include "platform/sdl/TextPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/PictureBook.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/world/Shape.h"

namespace platform {

namespace {

// Share by which images under a pressed button are darkened; texts and models keep their colours.
constexpr float kPressedDarkening = 0.25f;
// A model view's model spans this share of its rectangle's width or height.
constexpr float kModelFill = 0.86f;

}  // namespace

SDL_FRect InterfacePainter::PixelRect(const GameObject& object) const {
    const ScreenRect rect = ScreenRect::Of(object);
    // The interface counts y upwards from the bottom. On a screen 720 high, an element at y 100
    // with height 50 has its top at 720 - 150 = 570.
    return {rect.min.x, screen_.y - (rect.min.y + rect.size.y), rect.size.x, rect.size.y};
}

void InterfacePainter::Draw(const Engine& engine) {
    for (GameObject* canvas : engine.pointerRouter().Canvases()) DrawTree(*canvas, false);
}

void InterfacePainter::DrawTree(const GameObject& object, bool pressed) {
    // An inactive object hides its whole subtree, and so does one waiting to be destroyed.
    if (!object.activeSelf() || object.destroyPending()) return;
    const SDL_FRect rect = PixelRect(object);
    // A pressed button darkens with everything drawn on it.
    const auto* button = object.GetComponent<Button>();
    // Once set, the flag holds for the whole subtree; siblings are untouched, as the parameter is
    // a copy.
    pressed = pressed || (button && button->pressed());
    // Goes through the components themselves, so an object with several images draws each enabled
    // one in component order.
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(*image, rect, pressed);
        }
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) {
        // Text is scaled by the object's overall y scale; a mirrored object has a negative one,
        // hence the absolute value below.
        const Vec3 s = object.transform().lossyScale();
        const auto lines =
            RichText::Layout(text->text, {text->bold, text->fontSize, text->color}, text->richText);
        text_.Draw(lines, rect, text->align, std::abs(s.y), text->scrollToEnd, text->outline);
    }
    if (const auto* model = object.GetComponent<ModelView>(); model && model->enabled()) {
        // The children of a model view are the model's parts, placed in world units, so they are
        // not walked as interface elements.
        DrawModel(object, rect);
        return;
    }
    if (object.GetComponent<ScrollRect>()) {
        DrawClipped(object, rect, pressed);
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) DrawTree(object.child(i), pressed);
}

void InterfacePainter::DrawClipped(const GameObject& window, SDL_FRect rect, bool pressed) {
    SDL_Renderer* renderer = painter_.renderer();
    // The clip in force is read before it is changed, which lets scroll windows nest.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect outer;
    SDL_RenderGetClipRect(renderer, &outer);
    // Edges are rounded outwards so no partly covered pixel is lost: x 10.4 with width 20.2
    // becomes 10 to 31.
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    SDL_Rect inner{left, top, static_cast<int>(std::ceil(rect.x + rect.w)) - left,
                   static_cast<int>(std::ceil(rect.y + rect.h)) - top};
    // An inner window shows only where it overlaps the outer one. With no overlap nothing is
    // visible, and the clip has not been touched yet, so there is nothing to restore.
    if (clipped && !SDL_IntersectRect(&outer, &inner, &inner)) return;
    SDL_RenderSetClipRect(renderer, &inner);
    for (std::size_t i = 0; i < window.childCount(); ++i) DrawTree(window.child(i), pressed);
    // A null rectangle turns clipping off, as it was before the outermost window.
    SDL_RenderSetClipRect(renderer, clipped ? &outer : nullptr);
}

void InterfacePainter::DrawImage(const Image& image, SDL_FRect rect, bool pressed) {
    Color color = pressed ? Darker(image.color, kPressedDarkening) : image.color;
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    // Shrinks from the right, for pictures and plain shapes alike: an amount of 0.25 leaves 50 of
    // 200 pixels.
    if (image.filled) rect.w *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    // An amount of 0 leaves no width, which the check above could not know.
    if (rect.w <= 0.0f) return;
    // A name the book does not hold falls through to the plain shape.
    if (const Picture* picture = image.sprite.empty() ? nullptr : pictures_.Find(image.sprite)) {
        pictureDrawer_.Draw(*picture, rect, color);
        return;
    }
    switch (image.shape) {
        case Image::Shape::Rectangle:
            painter_.FillRect(rect, color);
            break;
        case Image::Shape::RoundedRectangle: {
            // A panel over the whole screen keeps square corners.
            const bool fullScreen = rect.x <= 0.0f && rect.y <= 0.0f &&
                                    rect.x + rect.w >= screen_.x && rect.y + rect.h >= screen_.y;
            painter_.FillRoundedRect(rect, fullScreen ? 0.0f : PicturePainter::PanelCorner(rect),
                                     color);
            break;
        }
        case Image::Shape::Circle:
            painter_.FillEllipse({rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}, rect.w / 2.0f,
                                 rect.h / 2.0f, color);
            break;
    }
}

// Works in three passes: collect the enabled shapes below the view, measure their common bounds,
// then draw them scaled and centred. Positions and sizes are divided by the view's own scale, so
// that scale does not affect the fit.
void InterfacePainter::DrawModel(const GameObject& view, SDL_FRect rect) {
    struct Part {
        const Shape* shape;
        Vec3 at;    // model units from the view's origin
        Vec2 size;  // model units
    };
    std::vector<Part> parts;
    const Vec3 origin = view.transform().position();
    const Vec3 unit = view.transform().lossyScale();
    // A lambda cannot call itself by name, so it receives itself as its first argument.
    const auto collect = [&](const auto& self, const GameObject& object) -> void {
        if (!object.activeSelf() || object.destroyPending()) return;
        if (const auto* shape = object.GetComponent<Shape>(); shape && shape->enabled()) {
            const Vec3 p = object.transform().position() - origin;
            const Vec3 s = object.transform().lossyScale();
            parts.push_back(
                {shape,
                 {p.x / unit.x, p.y / unit.y, p.z},
                 {std::abs(shape->size.x * s.x / unit.x), std::abs(shape->size.y * s.y / unit.y)}});
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) self(self, object.child(i));
    };
    for (std::size_t i = 0; i < view.childCount(); ++i) collect(collect, view.child(i));
    if (parts.empty()) return;

    // The bounds of the parts as drawn: a turned box covers more, a cylinder turned end-on is
    // a circle of its width.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    float left = kFar, right = -kFar, bottom = kFar, top = -kFar;
    for (const Part& part : parts) {
        const Vec3 turn = part.shape->gameObject().transform().localEulerAngles();
        Vec2 half = part.size * 0.5f;
        // The remainder folds a turn into -90 to 90, so 170 counts as -10 and stays side-on, while
        // 120 counts as -60 and is end-on.
        if (part.shape->kind == Shape::Kind::Cylinder &&
            (std::abs(std::remainder(turn.x, 180.0f)) > 45.0f ||
             std::abs(std::remainder(turn.y, 180.0f)) > 45.0f)) {
            half = {half.x, half.x};
        } else {
            const float radians = turn.z * std::numbers::pi_v<float> / 180.0f;
            const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
            // Half extents of the upright box around the turned one: 2 by 1 turned by 90 degrees
            // becomes 1 by 2.
            half = {c * half.x + s * half.y, s * half.x + c * half.y};
        }
        left = std::min(left, part.at.x - half.x);
        right = std::max(right, part.at.x + half.x);
        bottom = std::min(bottom, part.at.y - half.y);
        top = std::max(top, part.at.y + half.y);
    }
    // The lower limit keeps the division below from hitting zero for a model without width or
    // height.
    const float width = std::max(right - left, 1e-3f), height = std::max(top - bottom, 1e-3f);
    // The tighter direction decides: a 4 by 4 model in 200 by 100 pixels gets 0.86 * 25 = 21.5
    // pixels per unit.
    const float scale = kModelFill * std::min(rect.w / width, rect.h / height);
    const SDL_FPoint centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    const Vec2 middle{(left + right) / 2.0f, (bottom + top) / 2.0f};
    // Far parts first, as the world is drawn; the camera looks along +z.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.at.z > b.at.z; });
    // The middle of the bounds lands on the rectangle's centre; y is subtracted because the window
    // counts it downwards.
    for (const Part& part : parts) {
        solid_.Draw(
            *part.shape,
            {centre.x + (part.at.x - middle.x) * scale, centre.y - (part.at.y - middle.y) * scale},
            part.size * scale);
    }
}

}  // namespace platform
