/*
 * Draws a turned picture at a cost bounded by the screen rather than by the picture's full size. A
 * copy is first narrowed to the texels that may show, its place, pivot and source moved together
 * so that nothing shifts. If the result is still far larger than the screen, its outline is cut to
 * the screen as a polygon and drawn as textured triangles; otherwise SDL draws it as an ordinary
 * turned copy.
 */
#include "backend/sdl/ScreenClip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace burger {

bool clipToScreen(TurnedCopy& copy, SDL_Point screen) {
    const SDL_FRect& d = copy.dst;
    // Written as a negation so that a NaN size is refused too; the divisions by size and by texels
    // per pixel below rely on this.
    if (copy.src.w <= 0 || copy.src.h <= 0 || !(d.w > 0) || !(d.h > 0)) {
        return false;
    }
    // Each screen corner in the copy's own unturned frame, from dst's top-left.
    const double radians = copy.degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(radians), sn = std::sin(radians);
    const double px = copy.pivot.x, py = copy.pivot.y;
    double u0 = INFINITY, v0 = INFINITY, u1 = -INFINITY, v1 = -INFINITY;
    const SDL_Point corners[] = {{0, 0}, {screen.x, 0}, {0, screen.y}, {screen.x, screen.y}};
    // Turning keeps straight lines straight, so the four corners alone bound everything the screen
    // covers in the copy's frame.
    for (const SDL_Point& corner : corners) {
        const double x = corner.x - static_cast<double>(d.x) - px, y = corner.y - static_cast<double>(d.y) - py;
        // Turned back: the inverse of a clockwise turn on a screen whose y points down.
        const double u = px + x * cs + y * sn, v = py - x * sn + y * cs;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    // In texels, a texel round it kept for the filtering at its edges.
    const double perU = copy.src.w / static_cast<double>(d.w), perV = copy.src.h / static_cast<double>(d.h);
    // Clamped while still doubles, so the casts to int below stay within src. With 400 texels over
    // 4000 pixels from x = -1000, unturned, an 800-pixel screen spans u 1000 to 1800, texels 100
    // to 180, kept as 99 to 181.
    const double tx0 = std::max(0.0, std::floor(u0 * perU) - 1), ty0 = std::max(0.0, std::floor(v0 * perV) - 1);
    const double tx1 = std::min<double>(copy.src.w, std::ceil(u1 * perU) + 1);
    const double ty1 = std::min<double>(copy.src.h, std::ceil(v1 * perV) + 1);
    // A true result does not prove that the copy shows: the box round a turned screen, and the
    // margin, can take in texels that lie just off it.
    if (tx1 <= tx0 || ty1 <= ty0) {
        return false;
    }
    const int x0 = static_cast<int>(tx0), y0 = static_cast<int>(ty0);
    const int x1 = static_cast<int>(tx1), y1 = static_cast<int>(ty1);
    const float left = static_cast<float>(x0 / perU), top = static_cast<float>(y0 / perV);
    // The braces are worked out before d, which is copy.dst itself, changes. In the example above
    // left is 990, so dst runs from -10 for 820 pixels.
    copy.dst = {d.x + left, d.y + top, static_cast<float>((x1 - x0) / perU), static_cast<float>((y1 - y0) / perV)};
    // dst moved by left and top and the pivot moved back by as much, so the turn keeps its centre
    // on the screen.
    copy.pivot = {copy.pivot.x - left, copy.pivot.y - top};
    copy.src = {copy.src.x + x0, copy.src.y + y0, x1 - x0, y1 - y0};
    return true;
}

void drawTurned(SDL_Renderer* renderer, SDL_Texture* texture, TurnedCopy copy, SDL_Point screen) {
    if (!clipToScreen(copy, screen)) {
        return;
    }
    // SDL's software renderer scales a turned copy whole into a surface of its size first.
    const float most = 4.0f * static_cast<float>(std::max(screen.x, screen.y));
    // Whole texels are kept, so one magnified to 5000 pixels stays that wide after the cut, past
    // the 3200 allowed on an 800 by 600 screen.
    if (copy.dst.w <= most && copy.dst.h <= most) {
        SDL_RenderCopyExF(renderer, texture, &copy.src, &copy.dst, copy.degrees, &copy.pivot, SDL_FLIP_NONE);
        return;
    }
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so they are carried in
    // the vertices.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    const double radians = copy.degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(radians), sn = std::sin(radians);
    const double px = copy.pivot.x, py = copy.pivot.y, ox = copy.dst.x + px, oy = copy.dst.y + py;
    // The turned quad on the screen, cut to it (its corners far off would overflow the
    // triangles' fixed-point arithmetic), each point's texel found by turning it back.
    std::vector<SDL_FPoint> shape;
    // Listed in order round the quad, since the cutting below takes each point and the next as one
    // side.
    for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, SDL_FPoint{copy.dst.w, 0}, SDL_FPoint{copy.dst.w, copy.dst.h},
                                    SDL_FPoint{0, copy.dst.h}}) {
        const double x = corner.x - px, y = corner.y - py;
        shape.push_back({static_cast<float>(ox + x * cs - y * sn), static_cast<float>(oy + x * sn + y * cs)});
    }
    // Left, right, top, bottom, each a pixel beyond the screen so that the cut sides fall out of
    // sight.
    const float edges[4] = {-1.0f, static_cast<float>(screen.x) + 1, -1.0f, static_cast<float>(screen.y) + 1};
    for (int edge = 0; edge < 4 && !shape.empty(); ++edge) {
        const bool vertical = edge < 2, below = edge % 2 == 1;
        auto inside = [&](SDL_FPoint p) {
            const float at = vertical ? p.x : p.y;
            return below ? at <= edges[edge] : at >= edges[edge];
        };
        std::vector<SDL_FPoint> cut;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const SDL_FPoint p = shape[i], q = shape[(i + 1) % shape.size()];
            if (inside(p)) cut.push_back(p);
            if (inside(p) != inside(q)) {
                // p and q lie on opposite sides of the edge, so the divisor is not zero: from x =
                // -101 to 99, the edge at -1 gives t = 0.5.
                const float t = vertical ? (edges[edge] - p.x) / (q.x - p.x) : (edges[edge] - p.y) / (q.y - p.y);
                cut.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        shape = std::move(cut);
    }
    if (shape.size() < 3) {
        return;
    }
    const double perU = copy.src.w / static_cast<double>(copy.dst.w), perV = copy.src.h / static_cast<double>(copy.dst.h);
    std::vector<SDL_Vertex> vertices;
    for (const SDL_FPoint p : shape) {
        const double x = p.x - ox, y = p.y - oy;
        const double u = px + x * cs + y * sn, v = py - x * sn + y * cs;
        vertices.push_back({p, {r, g, b, a},
                            {static_cast<float>((copy.src.x + u * perU) / tw), static_cast<float>((copy.src.y + v * perV) / th)}});
    }
    std::vector<int> triangles;
    // A fan from the first point, which covers the shape because cutting a convex quad leaves it
    // convex: five points give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
}

} // namespace burger
