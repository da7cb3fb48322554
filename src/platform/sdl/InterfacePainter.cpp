#include "platform/sdl/InterfacePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/BagPictures.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/RichText.h"
#include "platform/sdl/TextPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/world/Shape.h"

namespace platform {

namespace {

constexpr float kPressedDarkening = 0.25f;
// Panel corners: this round at most, and never more than this share of a small panel's side.
constexpr float kCornerRadius = 12.0f;
constexpr float kCornerShare = 0.3f;
// A model view's model spans this share of its rectangle's width or height.
constexpr float kModelFill = 0.86f;

Color WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// A lightning bolt.
void FillBolt(Painter& painter, SDL_FPoint c, float r, Color color) {
    painter.FillConvex({{c.x + r * 0.25f, c.y - r},
                        {c.x - r * 0.55f, c.y + r * 0.15f},
                        {c.x + r * 0.05f, c.y + r * 0.15f}},
                       color);
    painter.FillConvex({{c.x - r * 0.05f, c.y - r * 0.15f},
                        {c.x + r * 0.55f, c.y - r * 0.15f},
                        {c.x - r * 0.25f, c.y + r}},
                       color);
}

}  // namespace

SDL_FRect InterfacePainter::PixelRect(const GameObject& object) const {
    const ScreenRect rect = ScreenRect::Of(object);
    return {rect.min.x, screen_.y - (rect.min.y + rect.size.y), rect.size.x, rect.size.y};
}

void InterfacePainter::Draw(const Engine& engine) {
    for (GameObject* canvas : engine.pointerRouter().Canvases()) DrawTree(*canvas, false);
}

void InterfacePainter::DrawTree(const GameObject& object, bool pressed) {
    if (!object.activeSelf() || object.destroyPending()) return;
    const SDL_FRect rect = PixelRect(object);
    // A pressed button darkens with everything drawn on it.
    const auto* button = object.GetComponent<Button>();
    pressed = pressed || (button && button->pressed());
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(*image, rect, pressed);
        }
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) {
        const Vec3 s = object.transform().lossyScale();
        const auto lines =
            RichText::Layout(text->text, {text->bold, text->fontSize, text->color}, text->richText);
        text_.Draw(lines, rect, text->align, std::abs(s.y), text->scrollToEnd, text->outline);
    }
    if (const auto* model = object.GetComponent<ModelView>(); model && model->enabled()) {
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
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect outer;
    SDL_RenderGetClipRect(renderer, &outer);
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    SDL_Rect inner{left, top, static_cast<int>(std::ceil(rect.x + rect.w)) - left,
                   static_cast<int>(std::ceil(rect.y + rect.h)) - top};
    if (clipped && !SDL_IntersectRect(&outer, &inner, &inner)) return;
    SDL_RenderSetClipRect(renderer, &inner);
    for (std::size_t i = 0; i < window.childCount(); ++i) DrawTree(window.child(i), pressed);
    SDL_RenderSetClipRect(renderer, clipped ? &outer : nullptr);
}

void InterfacePainter::DrawImage(const Image& image, SDL_FRect rect, bool pressed) {
    Color color = pressed ? Darker(image.color, kPressedDarkening) : image.color;
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    if (image.filled) rect.w *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (rect.w <= 0.0f) return;
    if (!image.sprite.empty() &&
        (DrawBagPicture(painter_, image.sprite, rect, color) || DrawIcon(image, rect)))
        return;
    switch (image.shape) {
        case Image::Shape::Rectangle:
            painter_.FillRect(rect, color);
            break;
        case Image::Shape::RoundedRectangle: {
            // A panel over the whole screen keeps square corners.
            const bool fullScreen = rect.x <= 0.0f && rect.y <= 0.0f &&
                                    rect.x + rect.w >= screen_.x && rect.y + rect.h >= screen_.y;
            painter_.FillRoundedRect(
                rect,
                fullScreen ? 0.0f
                           : std::min(kCornerRadius, std::min(rect.w, rect.h) * kCornerShare),
                color);
            break;
        }
        case Image::Shape::Circle:
            painter_.FillEllipse({rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}, rect.w / 2.0f,
                                 rect.h / 2.0f, color);
            break;
    }
}

void InterfacePainter::DrawModel(const GameObject& view, SDL_FRect rect) {
    struct Part {
        const Shape* shape;
        Vec3 at;    // model units from the view's origin
        Vec2 size;  // model units
    };
    std::vector<Part> parts;
    const Vec3 origin = view.transform().position();
    const Vec3 unit = view.transform().lossyScale();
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
        if (part.shape->kind == Shape::Kind::Cylinder &&
            (std::abs(std::remainder(turn.x, 180.0f)) > 45.0f ||
             std::abs(std::remainder(turn.y, 180.0f)) > 45.0f)) {
            half = {half.x, half.x};
        } else {
            const float radians = turn.z * std::numbers::pi_v<float> / 180.0f;
            const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
            half = {c * half.x + s * half.y, s * half.x + c * half.y};
        }
        left = std::min(left, part.at.x - half.x);
        right = std::max(right, part.at.x + half.x);
        bottom = std::min(bottom, part.at.y - half.y);
        top = std::max(top, part.at.y + half.y);
    }
    const float width = std::max(right - left, 1e-3f), height = std::max(top - bottom, 1e-3f);
    const float scale = kModelFill * std::min(rect.w / width, rect.h / height);
    const SDL_FPoint centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    const Vec2 middle{(left + right) / 2.0f, (bottom + top) / 2.0f};
    // Far parts first, as the world is drawn; the camera looks along +z.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.at.z > b.at.z; });
    for (const Part& part : parts) {
        solid_.Draw(
            *part.shape,
            {centre.x + (part.at.x - middle.x) * scale, centre.y - (part.at.y - middle.y) * scale},
            part.size * scale);
    }
}

bool InterfacePainter::DrawIcon(const Image& image, SDL_FRect rect) {
    const SDL_FPoint c{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    const float r = std::min(rect.w, rect.h) / 2.0f;
    const float alpha = image.color.a;
    if (image.sprite == "coin") {
        const Color gold{1.0f, 0.8f, 0.2f, 1.0f};
        painter_.FillEllipse(c, r, r, WithAlpha(Darker(gold, 0.3f), alpha));
        painter_.FillEllipse(c, r * 0.86f, r * 0.86f, WithAlpha(gold, alpha));
        painter_.FillEllipse(c, r * 0.56f, r * 0.56f, WithAlpha(Darker(gold, 0.12f), alpha));
        painter_.FillRoundedRect({c.x - r * 0.1f, c.y - r * 0.38f, r * 0.2f, r * 0.76f}, r * 0.1f,
                                 WithAlpha({1.0f, 0.93f, 0.6f, 1.0f}, alpha));
        return true;
    }
    if (image.sprite == "strength") {
        FillBolt(painter_, c, r, {1.0f, 0.78f, 0.15f, alpha});
        return true;
    }
    if (image.sprite == "gear") {
        const Color body = WithAlpha(image.color, alpha);
        constexpr int kTeeth = 8;
        for (int i = 0; i < kTeeth; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / kTeeth;
            const float ca = std::cos(a), sa = std::sin(a);
            auto at = [&](float along, float across) {
                return SDL_FPoint{c.x + ca * along - sa * across, c.y + sa * along + ca * across};
            };
            painter_.FillConvex({at(r * 0.55f, -r * 0.17f), at(r, -r * 0.13f), at(r, r * 0.13f),
                                 at(r * 0.55f, r * 0.17f)},
                                body);
        }
        painter_.FillEllipse(c, r * 0.72f, r * 0.72f, body);
        painter_.FillEllipse(c, r * 0.3f, r * 0.3f, WithAlpha({0.2f, 0.22f, 0.3f, 1.0f}, alpha));
        return true;
    }
    if (image.sprite == "hand") {
        // A hand pointing up and to the left, at what to tap.
        const Color skin{1.0f, 0.86f, 0.72f, 1.0f};
        const Color edge = Darker(skin, 0.45f);
        const SDL_FPoint tip{c.x - r * 0.35f, c.y - r * 0.55f};
        for (const auto& [grow, color] : {std::pair{r * 0.09f, edge}, std::pair{0.0f, skin}}) {
            painter_.FillCapsule(tip, r * 0.3f + 2 * grow, r * 0.95f + 2 * grow, -28.0f,
                                 WithAlpha(color, alpha));
            painter_.FillRoundedRect({c.x - r * 0.45f - grow, c.y - r * 0.05f - grow,
                                      r * 1.05f + 2 * grow, r * 0.95f + 2 * grow},
                                     r * 0.3f, WithAlpha(color, alpha));
        }
        for (int knuckle = 0; knuckle < 3; ++knuckle) {
            const float x = c.x - r * 0.05f + static_cast<float>(knuckle) * r * 0.22f;
            painter_.FillRect({x, c.y + r * 0.05f, r * 0.04f, r * 0.35f}, WithAlpha(edge, alpha));
        }
        return true;
    }
    if (image.sprite == "lift-speed") {
        // A stopwatch.
        const Color rim{0.3f, 0.75f, 1.0f, 1.0f};
        painter_.FillRoundedRect({c.x - r * 0.16f, c.y - r, r * 0.32f, r * 0.3f}, r * 0.06f,
                                 WithAlpha(rim, alpha));
        painter_.FillEllipse({c.x, c.y + r * 0.12f}, r * 0.84f, r * 0.84f, WithAlpha(rim, alpha));
        painter_.FillEllipse({c.x, c.y + r * 0.12f}, r * 0.64f, r * 0.64f,
                             WithAlpha({1.0f, 1.0f, 1.0f, 1.0f}, alpha));
        painter_.FillRotatedRect({c.x + r * 0.14f, c.y - r * 0.08f}, r * 0.12f, r * 0.5f, -35.0f,
                                 WithAlpha({0.15f, 0.2f, 0.3f, 1.0f}, alpha));
        return true;
    }
    if (image.sprite == "earning") {
        // More strength per lift: a bolt on a warm disc.
        const Color disc{1.0f, 0.55f, 0.2f, 1.0f};
        painter_.FillEllipse(c, r * 0.95f, r * 0.95f, WithAlpha(disc, alpha));
        FillBolt(painter_, c, r * 0.62f, {1.0f, 0.95f, 0.5f, alpha});
        return true;
    }
    if (image.sprite == "offline-income") {
        // A crescent moon over a coin: income while asleep.
        const Color moon{0.98f, 0.9f, 0.45f, 1.0f};
        const Color night{0.22f, 0.25f, 0.5f, 1.0f};
        painter_.FillEllipse(c, r * 0.95f, r * 0.95f, WithAlpha(night, alpha));
        painter_.FillEllipse({c.x - r * 0.1f, c.y}, r * 0.6f, r * 0.6f, WithAlpha(moon, alpha));
        painter_.FillEllipse({c.x + r * 0.18f, c.y - r * 0.16f}, r * 0.5f, r * 0.5f,
                             WithAlpha(night, alpha));
        painter_.FillEllipse({c.x + r * 0.45f, c.y - r * 0.5f}, r * 0.08f, r * 0.08f,
                             WithAlpha(moon, alpha));
        painter_.FillEllipse({c.x + r * 0.55f, c.y + r * 0.2f}, r * 0.06f, r * 0.06f,
                             WithAlpha(moon, alpha));
        return true;
    }
    if (image.sprite == "video") {
        // A film frame with a play mark: watch an ad.
        painter_.FillRoundedRect({c.x - r, c.y - r * 0.7f, r * 2.0f, r * 1.4f}, r * 0.3f,
                                 WithAlpha({1.0f, 1.0f, 1.0f, 1.0f}, alpha));
        painter_.FillConvex({{c.x - r * 0.3f, c.y - r * 0.4f},
                             {c.x + r * 0.45f, c.y},
                             {c.x - r * 0.3f, c.y + r * 0.4f}},
                            WithAlpha({0.85f, 0.25f, 0.3f, 1.0f}, alpha));
        return true;
    }
    if (image.sprite == "upgrade") {
        // An arrow pointing up.
        const Color arrow{1.0f, 1.0f, 1.0f, 1.0f};
        painter_.FillConvex({{c.x, c.y - r * 0.9f}, {c.x + r * 0.8f, c.y}, {c.x - r * 0.8f, c.y}},
                            WithAlpha(arrow, alpha));
        painter_.FillRect({c.x - r * 0.32f, c.y - r * 0.05f, r * 0.64f, r * 0.9f},
                          WithAlpha(arrow, alpha));
        return true;
    }
    if (image.sprite == "lock") {
        // A padlock; its shackle's hole is dark, as on the dark veil it sits on.
        const Color metal{0.92f, 0.92f, 0.96f, 1.0f};
        painter_.FillCapsule({c.x, c.y - r * 0.3f}, r * 0.95f, r * 1.1f, 0.0f,
                             WithAlpha(metal, alpha));
        painter_.FillCapsule({c.x, c.y - r * 0.3f}, r * 0.55f, r * 0.75f, 0.0f,
                             WithAlpha({0.12f, 0.13f, 0.18f, 1.0f}, alpha));
        painter_.FillRoundedRect({c.x - r * 0.75f, c.y - r * 0.15f, r * 1.5f, r * 1.1f}, r * 0.2f,
                                 WithAlpha(metal, alpha));
        painter_.FillEllipse({c.x, c.y + r * 0.3f}, r * 0.15f, r * 0.15f,
                             WithAlpha({0.3f, 0.3f, 0.35f, 1.0f}, alpha));
        return true;
    }
    return false;
}

}  // namespace platform
