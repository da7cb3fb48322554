/*
 * Turns each shape into an outline of points in screen pixels and fills it with triangles through
 * SDL_RenderGeometry. The rounded, elliptical and turned shapes meet in FillConvex, which adds the
 * soft edge, while FillRect and FillVerticalGradient go straight to SDL and keep hard edges.
 * FillConvex refills the shared vertices_ and indices_ on each call, so their memory is reused and
 * nothing in them outlives the call. Fading and translucency need the renderer's draw blend mode
 * set to blend, as SdlRenderer::Render does before it draws.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kFeather = 1.0f;

// Enough segments on a quarter circle that its edge looks round at this radius.
int QuarterSegments(float radius) {
    // One segment per 2.5 pixels of radius: 30 gives 12, anything under 7.5 gets the minimum of 2,
    // and 60 or more stays at 24.
    return std::clamp(static_cast<int>(radius / 2.5f), 2, 24);
}

// Adds segments + 1 points over a quarter turn, both ends included. Subtracting the sine makes the
// angle grow counter-clockwise on screen: 0 points right, a quarter turn points up.
void AppendArc(std::vector<SDL_FPoint>& points, SDL_FPoint centre, float radiusX, float radiusY,
               float fromRadians, int segments) {
    const float step = std::numbers::pi_v<float> / 2.0f / static_cast<float>(segments);
    for (int i = 0; i <= segments; ++i) {
        const float a = fromRadians + step * static_cast<float>(i);
        points.push_back({centre.x + radiusX * std::cos(a), centre.y - radiusY * std::sin(a)});
    }
}

// An offset of (10, 0) turned by 90 degrees becomes (0, -10), which is straight up.
SDL_FPoint Rotate(SDL_FPoint p, SDL_FPoint centre, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    // Counter-clockwise on a screen whose y grows downwards.
    return {centre.x + dx * c + dy * s, centre.y - dx * s + dy * c};
}

}  // namespace

SDL_Color ToSdl(Color color) {
    // Clamped before rounding, so a channel outside 0..1 cannot wrap around in the byte; 0.5
    // becomes 128.
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Darker(Color color, float amount) {
    const float k = 1.0f - amount;
    return {color.r * k, color.g * k, color.b * k, color.a};
}

// Fans triangles out from the mean of the points. That mean lies inside a convex outline, so the
// fan covers the shape exactly; a dented outline could be filled outside its edge.
void Painter::FillConvex(const std::vector<SDL_FPoint>& outline, Color color) {
    const std::size_t n = outline.size();
    if (n < 3 || color.a <= 0.0f) return;
    SDL_FPoint centre{0.0f, 0.0f};
    for (const SDL_FPoint& p : outline) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<float>(n);
    centre.y /= static_cast<float>(n);

    const SDL_Color solid = ToSdl(color);
    // The same colour with no alpha, so the feather fades in opacity alone and does not drift
    // towards black.
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({centre, solid, {}});
    // Inner ring on the edge, outer ring a feather further out and transparent.
    for (const SDL_FPoint& p : outline) vertices_.push_back({p, solid, {}});
    for (const SDL_FPoint& p : outline) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        // The floor avoids a division by zero when a point falls on the centre.
        const float length = std::max(std::hypot(dx, dy), 0.001f);
        vertices_.push_back(
            {{p.x + dx / length * kFeather, p.y + dy / length * kFeather}, clear, {}});
    }
    const int count = static_cast<int>(n);
    for (int i = 0; i < count; ++i) {
        // Vertex 0 is the centre, 1..n the edge, n+1..2n the feather. The modulo closes the ring:
        // with four points the last edge has a = 4, b = 1, oa = 8, ob = 5.
        const int a = 1 + i, b = 1 + (i + 1) % count;
        const int oa = a + count, ob = b + count;
        // One fan triangle, then two that make up the feather strip along the same edge.
        indices_.insert(indices_.end(), {0, a, b, a, oa, ob, a, ob, b});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::FillRect(SDL_FRect rect, Color color) {
    if (color.a <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

std::vector<SDL_FPoint> Painter::RoundedRectOutline(SDL_FRect rect, float radius) {
    // Limited to half the shorter side so that opposite corners cannot overlap: a 100 by 40
    // rectangle asked for 30 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2.0f);
    const int segments = QuarterSegments(radius);
    const float half = std::numbers::pi_v<float> / 2.0f;
    std::vector<SDL_FPoint> points;
    const float l = rect.x + radius, r = rect.x + rect.w - radius;
    const float t = rect.y + radius, b = rect.y + rect.h - radius;
    // The corners run counter-clockwise from the top right. The straight sides need no points of
    // their own, since each arc's end joins the next one's start.
    AppendArc(points, {r, t}, radius, radius, 0.0f, segments);
    AppendArc(points, {l, t}, radius, radius, half, segments);
    AppendArc(points, {l, b}, radius, radius, 2.0f * half, segments);
    AppendArc(points, {r, b}, radius, radius, 3.0f * half, segments);
    return points;
}

void Painter::FillRoundedRect(SDL_FRect rect, float radius, Color color) {
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    FillConvex(RoundedRectOutline(rect, radius), color);
}

void Painter::FillEllipse(SDL_FPoint centre, float radiusX, float radiusY, Color color,
                          float angle) {
    std::vector<SDL_FPoint> points;
    // The longer radius sets the count, so a flat ellipse still looks round along its wide side.
    const int segments = QuarterSegments(std::max(radiusX, radiusY));
    const float half = std::numbers::pi_v<float> / 2.0f;
    for (int q = 0; q < 4; ++q) {
        AppendArc(points, centre, radiusX, radiusY, half * static_cast<float>(q), segments);
        points.pop_back();  // the next arc starts where this one ends
    }
    if (angle != 0.0f)
        for (SDL_FPoint& p : points) p = Rotate(p, centre, angle);
    FillConvex(points, color);
}

void Painter::FillCapsule(SDL_FPoint centre, float width, float height, float angle, Color color) {
    SDL_FRect rect{centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
    // Half the shorter side is the largest radius that fits, so the round ends land on the short
    // sides whether the capsule is wide or tall.
    std::vector<SDL_FPoint> points = RoundedRectOutline(rect, std::min(width, height) / 2.0f);
    for (SDL_FPoint& p : points) p = Rotate(p, centre, angle);
    FillConvex(points, color);
}

void Painter::FillRotatedRect(SDL_FPoint centre, float width, float height, float angle,
                              Color color) {
    const float hw = width / 2.0f, hh = height / 2.0f;
    // Listed in order around the rectangle, as FillConvex needs to pair neighbours into edges.
    std::vector<SDL_FPoint> points{{centre.x + hw, centre.y - hh},
                                   {centre.x - hw, centre.y - hh},
                                   {centre.x - hw, centre.y + hh},
                                   {centre.x + hw, centre.y + hh}};
    for (SDL_FPoint& p : points) p = Rotate(p, centre, angle);
    FillConvex(points, color);
}

void Painter::FillVerticalGradient(SDL_FRect rect, Color top, Color bottom) {
    const SDL_Color t = ToSdl(top), b = ToSdl(bottom);
    const float right = rect.x + rect.w, low = rect.y + rect.h;
    // SDL blends the vertex colours across the two triangles, and equal colours along each
    // horizontal edge keep the blend purely vertical.
    SDL_Vertex quad[4] = {{{rect.x, rect.y}, t, {}},
                          {{right, rect.y}, t, {}},
                          {{right, low}, b, {}},
                          {{rect.x, low}, b, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, indices, 6);
}

}  // namespace platform
