#include "platform/sdl/InterfacePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/RichText.h"
#include "platform/sdl/TextPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

constexpr float kPressedDarkening = 0.25f;
// Panel corners: this round at most, and never more than this share of a small panel's side.
constexpr float kCornerRadius = 12.0f;
constexpr float kCornerShare = 0.3f;

Color WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

SDL_FRect InterfacePainter::ScreenRect(const GameObject& object) const {
    const Transform& t = object.transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const Vec2 size = t.RectSize() * Vec2{std::abs(s.x), std::abs(s.y)};
    const Vec2 pivot = t.RectPivot();
    const float left = p.x - pivot.x * size.x;
    const float top = p.y + (1.0f - pivot.y) * size.y;
    return {left, screen_.y - top, size.x, size.y};
}

void InterfacePainter::Draw(const Engine& engine) {
    for (GameObject* canvas : engine.pointerRouter().Canvases()) DrawTree(*canvas);
}

void InterfacePainter::DrawTree(const GameObject& object) {
    if (!object.activeSelf() || object.destroyPending()) return;
    const SDL_FRect rect = ScreenRect(object);
    const auto* button = object.GetComponent<Button>();
    const bool pressed = button && button->pressed();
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
    for (std::size_t i = 0; i < object.childCount(); ++i) DrawTree(object.child(i));
}

void InterfacePainter::DrawImage(const Image& image, SDL_FRect rect, bool pressed) {
    Color color = pressed ? Darker(image.color, kPressedDarkening) : image.color;
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    if (image.filled) rect.w *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (rect.w <= 0.0f) return;
    if (!image.sprite.empty() && DrawIcon(image, rect)) return;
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
        // A lightning bolt.
        const Color bolt{1.0f, 0.78f, 0.15f, 1.0f};
        painter_.FillConvex({{c.x + r * 0.25f, c.y - r},
                             {c.x - r * 0.55f, c.y + r * 0.15f},
                             {c.x + r * 0.05f, c.y + r * 0.15f}},
                            WithAlpha(bolt, alpha));
        painter_.FillConvex({{c.x - r * 0.05f, c.y - r * 0.15f},
                             {c.x + r * 0.55f, c.y - r * 0.15f},
                             {c.x - r * 0.25f, c.y + r}},
                            WithAlpha(bolt, alpha));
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
    if (image.sprite == "dumbbell") {
        const Color metal{0.35f, 0.38f, 0.45f, 1.0f};
        const Color plate{0.95f, 0.45f, 0.6f, 1.0f};
        painter_.FillRect({c.x - r * 0.8f, c.y - r * 0.09f, r * 1.6f, r * 0.18f},
                          WithAlpha(metal, alpha));
        for (float side : {-1.0f, 1.0f}) {
            painter_.FillRoundedRect(
                {c.x + side * r * 0.62f - r * 0.17f, c.y - r * 0.55f, r * 0.34f, r * 1.1f},
                r * 0.1f, WithAlpha(plate, alpha));
        }
        return true;
    }
    return false;
}

}  // namespace platform
