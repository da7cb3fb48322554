/*
 * Scales a picture's parts from its own square, which is centred on zero with y up, to a screen
 * rectangle, and passes each to the matching Painter shape. Parts are painted in list order, so
 * later ones cover earlier ones.
 */
#include "platform/sdl/PicturePainter.h"

#include <algorithm>
#include <vector>

#include "platform/sdl/Painter.h"

namespace platform {

namespace {

// Panel corners: this round at most, and never more than this share of a small panel's side.
constexpr float kCornerRadius = 12.0f;
// The two limits meet at a 40 pixel side: a 30 pixel panel gets a radius of 9, a 100 pixel one
// gets 12.
constexpr float kCornerShare = 0.3f;

// Multiplies channel by channel, so a white opaque tint changes nothing and a tint's alpha fades
// the whole picture.
Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace

float PicturePainter::PanelCorner(SDL_FRect rect) {
    return std::min(kCornerRadius, std::min(rect.w, rect.h) * kCornerShare);
}

void PicturePainter::Draw(const Picture& picture, SDL_FRect rect, Color tint) {
    const SDL_FPoint c{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    // Half the shorter side is one picture unit, which keeps shapes undistorted. In a 200 by 100
    // rectangle r is 50, and the point (1, 1) lands 50 pixels right of and above the centre.
    const float r = std::min(rect.w, rect.h) / 2.0f;
    // The picture's square is y up, the screen y down.
    const auto at = [&](Vec2 p) { return SDL_FPoint{c.x + p.x * r, c.y - p.y * r}; };
    for (const PicturePart& part : picture) {
        const Color color = Tinted(part.color, tint);
        const SDL_FPoint centre = at(part.centre);
        const Vec2 size = part.size * r;
        switch (part.kind) {
            // A panel follows the whole rectangle, not the centred square, and ignores the part's
            // centre and size. Its inset is in screen pixels and is not scaled by r, so a border
            // keeps its width at any size.
            case PicturePart::Kind::Panel: {
                const float w = part.inset;
                const SDL_FRect inner{rect.x + w, rect.y + w, rect.w - 2.0f * w, rect.h - 2.0f * w};
                painter_.FillRoundedRect(inner, PanelCorner(inner), color);
                break;
            }
            case PicturePart::Kind::Circle:
                // Here size.x is the radius, while the other sized kinds take size as full width
                // and height: with r at 50, a size of 0.5 gives a circle 50 pixels across but a
                // box 25 wide.
                painter_.FillEllipse(centre, size.x, size.x, color);
                break;
            case PicturePart::Kind::RoundedRect:
                painter_.FillRoundedRect(
                    {centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y},
                    part.corner * r, color);
                break;
            case PicturePart::Kind::Capsule:
                painter_.FillCapsule(centre, size.x, size.y, part.angle, color);
                break;
            case PicturePart::Kind::Box:
                // An upright box lies on the pixel grid and is drawn crisp.
                if (part.angle == 0.0f) {
                    painter_.FillRect(
                        {centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y},
                        color);
                } else {
                    painter_.FillRotatedRect(centre, size.x, size.y, part.angle, color);
                }
                break;
            case PicturePart::Kind::Polygon: {
                std::vector<SDL_FPoint> outline;
                outline.reserve(part.points.size());
                // The points are placed relative to the picture's centre; the part's own centre
                // and angle play no role.
                for (const Vec2 p : part.points) outline.push_back(at(p));
                painter_.FillConvex(outline, color);
                break;
            }
        }
    }
}

}  // namespace platform
