/*
 * Draws the bag screen's pictures from simple filled shapes instead of image files. DrawBagPicture
 * looks the name up among the panels first and then among the two icons. Panels fill the given
 * rectangle, while icons are centred in it and sized by its shorter side. Later shapes cover
 * earlier ones, so the order of the calls forms the picture.
 */
#include "platform/sdl/BagPictures.h"

#include <algorithm>

#include "platform/sdl/Painter.h"

namespace platform {

namespace {

// A rounded panel with an optional frame of its own colour.
struct PanelPicture {
    std::string_view name;
    Color fill;
    Color frame;
    // In pixels; at 0 no frame is drawn and the frame colour is not read.
    float frameWidth;
};

constexpr PanelPicture kPanels[] = {
    {"bag-cell", {0.2f, 0.23f, 0.42f, 1.0f}, {0.33f, 0.37f, 0.62f, 1.0f}, 2.0f},
    {"bag-cell-focused", {0.27f, 0.4f, 0.74f, 1.0f}, {1.0f, 0.82f, 0.25f, 1.0f}, 3.0f},
    {"tag-selected", {1.0f, 0.86f, 0.58f, 1.0f}, {}, 0.0f},
    {"tag-owned", {0.8f, 0.91f, 1.0f, 1.0f}, {}, 0.0f},
    {"tag-locked", {0.13f, 0.14f, 0.22f, 1.0f}, {}, 0.0f},
    {"equip-button", {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.18f}, 2.0f},
    {"equip-free", {0.62f, 0.36f, 0.9f, 1.0f}, {0.85f, 0.7f, 1.0f, 1.0f}, 2.0f},
};

// Multiplies channel by channel, so a white tint changes nothing and a half-transparent one halves
// the opacity.
Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// A 100 by 60 rectangle would give 18 and is held to 12; a 30 by 20 one gets 6, so small panels
// keep straight edges.
float Corner(SDL_FRect rect) {
    return std::min(12.0f, std::min(rect.w, rect.h) * 0.3f);
}

void DrawPanel(Painter& painter, const PanelPicture& panel, SDL_FRect rect, Color tint) {
    // The frame is a full panel in its own colour with the fill laid over it, inset on each side:
    // a width of 3 on 80 by 80 leaves a fill of 74 by 74.
    if (panel.frameWidth > 0.0f) {
        painter.FillRoundedRect(rect, Corner(rect), Tinted(panel.frame, tint));
        const float w = panel.frameWidth;
        rect = {rect.x + w, rect.y + w, rect.w - 2.0f * w, rect.h - 2.0f * w};
    }
    painter.FillRoundedRect(rect, Corner(rect), Tinted(panel.fill, tint));
}

// A satchel with a flap, a buckle and a handle.
void DrawBag(Painter& painter, SDL_FPoint c, float r, Color tint) {
    const Color leather = Tinted({0.98f, 0.85f, 0.6f, 1.0f}, tint);
    const Color flap = Tinted({0.86f, 0.62f, 0.34f, 1.0f}, tint);
    // The handle is a dark capsule inside a larger leather one, and the body drawn next covers its
    // lower edge.
    painter.FillCapsule({c.x, c.y - r * 0.62f}, r * 0.9f, r * 0.34f, 0.0f, leather);
    painter.FillCapsule({c.x, c.y - r * 0.62f}, r * 0.5f, r * 0.14f, 0.0f,
                        Tinted({0.78f, 0.5f, 0.25f, 1.0f}, tint));
    painter.FillRoundedRect({c.x - r * 0.9f, c.y - r * 0.5f, r * 1.8f, r * 1.45f}, r * 0.28f,
                            leather);
    // The flap shares the body's top and width but not its height, 0.7 against 1.45 of r, so
    // leather shows below it.
    painter.FillRoundedRect({c.x - r * 0.9f, c.y - r * 0.5f, r * 1.8f, r * 0.7f}, r * 0.28f, flap);
    painter.FillRoundedRect({c.x - r * 0.16f, c.y - r * 0.02f, r * 0.32f, r * 0.3f}, r * 0.06f,
                            Tinted({1.0f, 0.82f, 0.25f, 1.0f}, tint));
}

// A plain hat, struck through: no hat on the head.
void DrawNoHat(Painter& painter, SDL_FPoint c, float r, Color tint) {
    const Color felt = Tinted({0.75f, 0.78f, 0.88f, 1.0f}, tint);
    painter.FillRoundedRect({c.x - r * 0.45f, c.y - r * 0.55f, r * 0.9f, r * 0.8f}, r * 0.2f, felt);
    painter.FillCapsule({c.x, c.y + r * 0.28f}, r * 1.6f, r * 0.26f, 0.0f, felt);
    // Drawn last, so that the bar lies over the hat.
    painter.FillRotatedRect(c, r * 0.2f, r * 2.0f, 45.0f, Tinted({0.9f, 0.27f, 0.3f, 1.0f}, tint));
}

}  // namespace

bool DrawBagPicture(Painter& painter, std::string_view sprite, SDL_FRect rect, Color tint) {
    for (const PanelPicture& panel : kPanels) {
        if (panel.name == sprite) {
            DrawPanel(painter, panel, rect, tint);
            return true;
        }
    }
    const SDL_FPoint c{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    // Half the shorter side: 80 by 60 gives 30, and the icon's measures are all fractions of it.
    const float r = std::min(rect.w, rect.h) / 2.0f;
    if (sprite == "bag") {
        DrawBag(painter, c, r, tint);
        return true;
    }
    if (sprite == "hat-none") {
        DrawNoHat(painter, c, r, tint);
        return true;
    }
    return false;
}

}  // namespace platform
