/*
 * Turns a shape of known place and size into flat fills. Solids are painted twice, first a little
 * larger in a darker colour and then at their own size, so the rim left showing is the outline.
 * Later fills cover earlier ones, so the order of the calls makes the picture. Cylinders are put
 * together from a body and caps, and labels go to the text painter.
 */
#include "platform/sdl/SolidPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/RichText.h"
#include "platform/sdl/TextPainter.h"
#include "platform/world/Shape.h"

namespace platform {

void SolidPainter::Draw(const Shape& shape, SDL_FPoint c, Vec2 size) {
    const Transform& transform = shape.gameObject().transform();
    const float w = size.x, h = size.y;
    const float angle = transform.localEulerAngles().z;
    // The outline is 8% of the shorter side, held between 1 and 3 pixels: a 100x20 box gets 1.6.
    // It shows on both sides, so widths grow by twice the edge and radii by one.
    const float edge = std::clamp(std::min(w, h) * 0.08f, 1.0f, 3.0f);
    const Color outline = Darker(shape.color, 0.35f);
    const Color light = Lerp(shape.color, {1.0f, 1.0f, 1.0f, shape.color.a}, 0.35f);

    switch (shape.kind) {
        case Shape::Kind::Box:
            // Only an unturned box can be cut to the screen by plain minimum and maximum; a turned
            // one is passed on whole.
            if (angle == 0.0f) {
                FillScreenRect(c, w + 2 * edge, h + 2 * edge, outline);
                FillScreenRect(c, w, h, shape.color);
            } else {
                painter_.FillRotatedRect(c, w + 2 * edge, h + 2 * edge, angle, outline);
                painter_.FillRotatedRect(c, w, h, angle, shape.color);
            }
            break;
        case Shape::Kind::Sphere: {
            const float rx = w / 2.0f, ry = h / 2.0f;
            painter_.FillEllipse(c, rx + edge, ry + edge, outline, angle);
            painter_.FillEllipse(c, rx, ry, shape.color, angle);
            // The highlight is placed on the screen and ignores the angle, so it stays at the
            // upper left while the sphere turns. On a 100x100 sphere it sits 17.5 left and 19 up,
            // with radii 14 and 10.
            painter_.FillEllipse({c.x - rx * 0.35f, c.y - ry * 0.38f}, rx * 0.28f, ry * 0.2f,
                                 {light.r, light.g, light.b, 0.55f * shape.color.a});
            break;
        }
        case Shape::Kind::Capsule:
            painter_.FillCapsule(c, w + 2 * edge, h + 2 * edge, angle, outline);
            painter_.FillCapsule(c, w, h, angle, shape.color);
            break;
        case Shape::Kind::Cylinder:
            DrawCylinder(shape, c, {w, h}, edge, outline, light);
            break;
        case Shape::Kind::Disc:
            painter_.FillEllipse(c, w / 2.0f + edge, h / 2.0f + edge, outline, angle);
            painter_.FillEllipse(c, w / 2.0f, h / 2.0f, shape.color, angle);
            break;
        case Shape::Kind::Line:
            // At least 2 pixels thick, so a distant line does not vanish; it gets no outline.
            painter_.FillRotatedRect(c, w, std::max(h, 2.0f), angle, shape.color);
            break;
        case Shape::Kind::Label: {
            // The base size is 1, so the scale passed to Draw is itself the font size. A 60 pixel
            // label of two lines has 30 pixels a line and text of size 24.
            const auto lines = RichText::Layout(shape.label, {true, 1, shape.color}, false);
            const float lineHeight = h / static_cast<float>(lines.size());
            text_.Draw(lines, {c.x - w / 2.0f, c.y - h / 2.0f, w, h}, Text::Align::Center,
                       lineHeight * 0.8f);
            break;
        }
    }
}

// A cylinder turned about x or y by a quarter faces the camera with its round end (a tyre);
// otherwise its side shows, turned about z, with the far cap lit.
void SolidPainter::DrawCylinder(const Shape& shape, SDL_FPoint c, Vec2 size, float edge,
                                Color outline, Color light) {
    const Vec3 turn = shape.gameObject().transform().localEulerAngles();
    const float w = size.x, h = size.y;
    // The remainder is the signed distance to the nearest multiple of 180: 90 and 270 give 90 and
    // -90 and show the round end, while 180 gives 0 and still shows the side.
    if (std::abs(std::remainder(turn.x, 180.0f)) > 45.0f ||
        std::abs(std::remainder(turn.y, 180.0f)) > 45.0f) {
        // Seen end on, the height is the length along the view, so the width alone sets the
        // circle.
        const float r = w / 2.0f;
        painter_.FillEllipse(c, r + edge, r + edge, outline);
        painter_.FillEllipse(c, r, r, shape.color);
        painter_.FillEllipse(c, r * 0.84f, r * 0.84f, Lerp(shape.color, light, 0.3f));
        return;
    }
    const float angle = turn.z;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    // The axis towards the top cap, on a screen whose y grows downwards.
    const SDL_FPoint up{-std::sin(radians) * h / 2.0f, -std::cos(radians) * h / 2.0f};
    const SDL_FPoint top{c.x + up.x, c.y + up.y}, bottom{c.x - up.x, c.y - up.y};
    const float cap = w * 0.18f;
    // Both dark parts go down before either coloured one, so no outline crosses the seam between
    // body and bottom cap. The top cap comes last and covers the body's upper end.
    painter_.FillEllipse(bottom, w / 2.0f + edge, cap + edge, outline, angle);
    // Widened only across, since the caps close the ends.
    painter_.FillRotatedRect(c, w + 2 * edge, h, angle, outline);
    painter_.FillEllipse(bottom, w / 2.0f, cap, shape.color, angle);
    painter_.FillRotatedRect(c, w, h, angle, shape.color);
    painter_.FillEllipse(top, w / 2.0f + edge, cap + edge, outline, angle);
    painter_.FillEllipse(top, w / 2.0f, cap, light, angle);
}

// An upright rectangle cut to the screen first: the ground is far wider than any view of it.
void SolidPainter::FillScreenRect(SDL_FPoint c, float w, float h, Color color) {
    // Keeps the cut edges out of sight: on a screen 405 wide, a far wider ground runs from -4 to
    // 409.
    constexpr float kMargin = 4.0f;
    const float left = std::max(c.x - w / 2.0f, -kMargin);
    const float right = std::min(c.x + w / 2.0f, screen_.x + kMargin);
    const float top = std::max(c.y - h / 2.0f, -kMargin);
    const float bottom = std::min(c.y + h / 2.0f, screen_.y + kMargin);
    if (right <= left || bottom <= top) return;
    // The centre is worked out again because the cut may take more from one side than the other.
    painter_.FillRotatedRect({(left + right) / 2.0f, (top + bottom) / 2.0f}, right - left,
                             bottom - top, 0.0f, color);
}

}  // namespace platform
