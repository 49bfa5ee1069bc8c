#include "backend/sdl/SoftwareWarp.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace burger {

namespace {

constexpr double degreesToRadians = 3.14159265358979323846 / 180.0;

// Fixed point with 16 fraction bits, for stepping across a row.
constexpr int fractionBits = 16;
// A double, so that multiplying by it keeps a position's fraction until it is rounded or floored:
// 1.5 becomes 98304.
constexpr double one = 1 << fractionBits;

// Mixes two ARGB pixels channel by channel, `w` of 256 parts of `b`.
Uint32 mix(Uint32 a, Uint32 b, Uint32 w) {
    // Two channels are mixed in one multiplication, each with eight empty bits above it. The
    // weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and cannot carry into
    // its neighbour.
    const Uint32 rb = ((a & 0x00ff00ffu) * (256 - w) + (b & 0x00ff00ffu) * w) >> 8;
    // Not shifted back down: the products already lie eight bits up, where alpha and green belong,
    // and the mask below drops their fractions.
    const Uint32 ag = ((a >> 8) & 0x00ff00ffu) * (256 - w) + ((b >> 8) & 0x00ff00ffu) * w;
    return (rb & 0x00ff00ffu) | (ag & 0xff00ff00u);
}

// Two pixels side by side, channel by channel, in the compiler's vectors (SSE2, NEON).
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));
using Half = std::uint16_t __attribute__((vector_size(8)));

// The bilinear mix of the 2 x 2 pixels at `p`, `wx` and `wy` of 256 parts right and down.
Uint32 bilinear(const Uint32* p, int stride, Uint32 wx, Uint32 wy) {
    // Reads two whole pixels from each of two rows without any check, so the caller must make sure
    // that the pixels to the right, below and diagonally below exist.
    Bytes top, below;
    std::memcpy(&top, p, sizeof top);
    std::memcpy(&below, p + stride, sizeof below);
    const auto t = __builtin_convertvector(top, Channels), b = __builtin_convertvector(below, Channels);
    const auto down = static_cast<std::uint16_t>(wy), up = static_cast<std::uint16_t>(256 - wy);
    // The sum stays within 16 bits, as the two weights add up to 256 and 255 * 256 is 65280.
    const Channels v = (t * up + b * down) >> 8;
    // The first four lanes are the left pixel's channels and the last four the right one's,
    // already mixed downwards.
    const Half left{v[0], v[1], v[2], v[3]}, right{v[4], v[5], v[6], v[7]};
    const auto across = static_cast<std::uint16_t>(wx), back = static_cast<std::uint16_t>(256 - wx);
    const Half mixed = (left * back + right * across) >> 8;
    // The zeros only fill the vector up to eight lanes; the four bytes copied out below are the
    // mixed pixel.
    const Bytes out = __builtin_convertvector(Channels{mixed[0], mixed[1], mixed[2], mixed[3], 0, 0, 0, 0}, Bytes);
    Uint32 pixel;
    std::memcpy(&pixel, &out, sizeof pixel);
    return pixel;
}

} // namespace

// The scratch texture is owned here. SDL frees a renderer's textures along with it, so this has to
// run before the renderer is destroyed.
SoftwareWarp::~SoftwareWarp() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

SDL_Rect SoftwareWarp::reach(int filled, int pictureWidth, const SDL_FRect& whole, float degrees, SDL_Point screen) {
    const double turn = degrees * degreesToRadians;
    const double c = std::cos(turn), s = std::sin(turn);
    const double cx = whole.x + whole.w * 0.5, cy = whole.y + whole.h * 0.5;
    const double left = -whole.w * 0.5, right = left + static_cast<double>(whole.w) * filled / pictureWidth;
    const double top = -whole.h * 0.5, bottom = whole.h * 0.5;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const double x : {left, right}) {
        for (const double y : {top, bottom}) {
            const double sx = cx + x * c - y * s, sy = cy + x * s + y * c;
            x0 = std::min(x0, sx), x1 = std::max(x1, sx);
            y0 = std::min(y0, sy), y1 = std::max(y1, sy);
        }
    }
    // A pixel a side more: bilinear sampling reaches half a source pixel past the edge. Kept
    // within the screen before it is an int, however far past it a picture is scaled.
    auto within = [](double v, int most) { return v > most + 1.0 ? most + 1 : v > -1.0 ? static_cast<int>(v) : -1; };
    const int ax = std::max(0, within(std::floor(x0), screen.x) - 1);
    const int ay = std::max(0, within(std::floor(y0), screen.y) - 1);
    const int bx = std::min(screen.x, within(std::ceil(x1), screen.x) + 1);
    const int by = std::min(screen.y, within(std::ceil(y1), screen.y) + 1);
    return bx > ax && by > ay ? SDL_Rect{ax, ay, bx - ax, by - ay} : SDL_Rect{0, 0, 0, 0};
}

// Works backwards, from each screen pixel to its place in the picture, so a turned or enlarged
// picture has no holes. `out` is the top left of `area`, `pitch` is in bytes, and the drawn width
// and height must not be zero, as the scale divides by them.
void SoftwareWarp::resample(const SDL_Surface& picture, int filled, const SDL_FRect& whole, float degrees,
                            const SDL_Rect& area, Uint32* out, int pitch) {
    const double turn = degrees * degreesToRadians;
    const double c = std::cos(turn), s = std::sin(turn);
    const double cx = whole.x + whole.w * 0.5, cy = whole.y + whole.h * 0.5;
    const double perX = picture.w / static_cast<double>(whole.w), perY = picture.h / static_cast<double>(whole.h);
    // Held here, not read through `picture` at every pixel: the writes to `out` could alias it.
    const auto* const pixels = static_cast<const Uint32*>(picture.pixels);
    const int stride = picture.pitch / 4;
    // Columns from `filled` on count as outside the picture, while the scale above still uses its
    // full width, so a partial fill is cut off rather than squeezed.
    const int w = std::min(filled, picture.w), h = picture.h;
    // Past the picture's edge is see-through, as SDL's own turn has it.
    const auto at = [pixels, stride, w, h](int x, int y) -> Uint32 {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : pixels[y * stride + x];
    };
    // Where a screen pixel's centre falls in the picture, and its steps one pixel right: the
    // unturned offset from the centre, in the picture's pixels, less half a pixel so that
    // whole numbers fall on pixel centres. In 64 bits: far off a thin picture turned, the
    // positions outgrow an int.
    const auto stepX = std::llround(c * perX * one);
    const auto stepY = std::llround(-s * perY * one);
    // Tested on the rounded steps, so a turn too small to change them also takes the quicker way.
    // A half turn has no vertical step either, but its horizontal one is negative, so it stays
    // here.
    if (stepY == 0 && stepX > 0) {
        unturnedRows(picture, filled, whole, area, out, pitch);
        return;
    }
    for (int row = 0; row < area.h; ++row) {
        auto* dst = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + row * pitch);
        const double dx = area.x + 0.5 - cx, dy = area.y + row + 0.5 - cy;
        // The reverse of the turn in `reach`. Each row starts from an exact position, so the
        // rounding of the steps adds up only along one row.
        const double ux = dx * c + dy * s, uy = -dx * s + dy * c;
        auto fx = static_cast<long long>(std::floor(((ux + whole.w * 0.5) * perX - 0.5) * one));
        auto fy = static_cast<long long>(std::floor(((uy + whole.h * 0.5) * perY - 0.5) * one));
        for (int col = 0; col < area.w; ++col, fx += stepX, fy += stepY) {
            // The shift rounds down for negative positions too: -32768, half a pixel before the
            // first column, gives -1 with a weight of 128.
            const long long px = fx >> fractionBits, py = fy >> fractionBits;
            const auto wx = static_cast<Uint32>(fx >> (fractionBits - 8)) & 0xffu;
            const auto wy = static_cast<Uint32>(fy >> (fractionBits - 8)) & 0xffu;
            // Position -1 is let through because its right or lower neighbour may be in the
            // picture, which gives a soft edge. The test comes before the narrowing to int below,
            // which far-off positions would not fit.
            if (px < -1 || py < -1 || px >= w || py >= h) {
                dst[col] = 0;
                continue;
            }
            const auto x = static_cast<int>(px), y = static_cast<int>(py);
            // All four pixels must be inside, as `bilinear` does not check.
            if (x >= 0 && y >= 0 && x + 1 < w && y + 1 < h) {
                dst[col] = bilinear(pixels + y * stride + x, stride, wx, wy);
            } else {
                dst[col] = mix(mix(at(x, y), at(x + 1, y), wx), mix(at(x, y + 1), at(x + 1, y + 1), wx), wy);
            }
        }
    }
}

// Without a turn, a screen row needs just two picture rows: they are mixed downwards once into one
// line, which is then sampled across at columns worked out beforehand.
void SoftwareWarp::unturnedRows(const SDL_Surface& picture, int filled, const SDL_FRect& whole, const SDL_Rect& area,
                                Uint32* out, int pitch) {
    const double perX = picture.w / static_cast<double>(whole.w), perY = picture.h / static_cast<double>(whole.h);
    const auto* const pixels = static_cast<const Uint32*>(picture.pixels);
    const int stride = picture.pitch / 4;
    const int w = std::min(filled, picture.w), h = picture.h;
    // Every row samples the same columns: where each screen column falls, worked out once
    // (-1 where it falls outside the picture).
    std::vector<int> columns(static_cast<std::size_t>(area.w));
    std::vector<Uint32> weights(static_cast<std::size_t>(area.w));
    const auto step = std::llround(perX * one);
    // For a picture at x 0 drawn at half its size, the first column gives (0.5 * 2 - 0.5) * 65536
    // = 32768, midway between pixels 0 and 1; the next is 131072 further, midway between 2 and 3.
    auto fx = static_cast<long long>(std::floor(((area.x + 0.5 - whole.x) * perX - 0.5) * one));
    for (std::size_t col = 0; col < columns.size(); ++col, fx += step) {
        const long long x = fx >> fractionBits;
        // Moved up by one to index the padded line: position -1 becomes slot 0, the see-through
        // pixel on the left, which leaves -1 free to mean outside.
        columns[col] = x < -1 || x >= w ? -1 : static_cast<int>(x) + 1;
        weights[col] = static_cast<Uint32>(fx >> (fractionBits - 8)) & 0xffu;
    }
    // A row of the picture's two rows mixed, a see-through pixel either side.
    std::vector<Uint32> mixed(static_cast<std::size_t>(w) + 2);
    for (int row = 0; row < area.h; ++row) {
        auto* dst = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + row * pitch);
        const auto fy = static_cast<long long>(std::floor(((area.y + row + 0.5 - whole.y) * perY - 0.5) * one));
        if ((fy >> fractionBits) < -1 || (fy >> fractionBits) >= h) {
            std::fill(dst, dst + area.w, 0u);
            continue;
        }
        const auto y = static_cast<int>(fy >> fractionBits);
        const auto wy = static_cast<Uint32>(fy >> (fractionBits - 8)) & 0xffu;
        // A null row lies just above or below the picture and is mixed in as see-through, so the
        // top and bottom edges fade as the sides do.
        const Uint32* top = y >= 0 ? pixels + y * stride : nullptr;
        const Uint32* below = y + 1 < h ? pixels + (y + 1) * stride : nullptr;
        // Writing starts one slot in, so the zeros at both ends last for every row.
        Uint32* const line = mixed.data() + 1;
        if (top && below) {
            for (int x = 0; x < w; ++x) line[x] = mix(top[x], below[x], wy);
        } else {
            for (int x = 0; x < w; ++x) line[x] = mix(top ? top[x] : 0u, below ? below[x] : 0u, wy);
        }
        const Uint32* const padded = mixed.data();
        for (int col = 0; col < area.w; ++col) {
            const int x = columns[static_cast<std::size_t>(col)];
            dst[col] = x < 0 ? 0u : mix(padded[x], padded[x + 1], weights[static_cast<std::size_t>(col)]);
        }
    }
}

// Each side only grows: after 100 x 20, a request for 50 x 60 makes it 100 x 60. If creation fails
// the size goes back to zero, so the next draw tries again with just what it needs.
bool SoftwareWarp::scratchFor(SDL_Point size) {
    if (!scratch_ || scratchSize_.x < size.x || scratchSize_.y < size.y) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchSize_ = {std::max(scratchSize_.x, size.x), std::max(scratchSize_.y, size.y)};
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchSize_.x,
                                     scratchSize_.y);
        if (!scratch_) {
            scratchSize_ = {0, 0};
            return false;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    return true;
}

// `write` must set every pixel of the area, since a locked texture's old contents are not to be
// relied on. If the texture cannot be made or locked, the draw is left out.
template <class Write>
void SoftwareWarp::throughScratch(const SDL_Rect& area, Uint8 alpha, Write write) {
    if (area.w <= 0 || area.h <= 0 || !scratchFor({area.w, area.h})) {
        return;
    }
    const SDL_Rect used{0, 0, area.w, area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch_, &used, &pixels, &pitch) != 0) {
        return;
    }
    write(static_cast<Uint8*>(pixels), pitch);
    SDL_UnlockTexture(scratch_);
    // Set on every draw, because the shared texture keeps the alpha of the one before.
    SDL_SetTextureAlphaMod(scratch_, alpha);
    SDL_RenderCopy(renderer_, scratch_, &used, &area);
}

void SoftwareWarp::draw(const SDL_Surface& picture, int filled, const SDL_FRect& whole, float degrees, Uint8 alpha,
                        SDL_Point screen) {
    const SDL_Rect area = reach(filled, picture.w, whole, degrees, screen);
    throughScratch(area, alpha, [&](Uint8* pixels, int pitch) {
        resample(picture, filled, whole, degrees, area, reinterpret_cast<Uint32*>(pixels), pitch);
    });
}

// `src` must lie within the picture; only the screen's edges are clipped here.
void SoftwareWarp::copy(const SDL_Surface& picture, const SDL_Rect& src, SDL_Point at, Uint8 alpha, SDL_Point screen) {
    const SDL_Rect wanted{at.x, at.y, src.w, src.h};
    const SDL_Rect onScreen{0, 0, screen.x, screen.y};
    SDL_Rect area;
    if (!SDL_IntersectRect(&wanted, &onScreen, &area)) {
        return;
    }
    throughScratch(area, alpha, [&](Uint8* pixels, int pitch) {
        for (int row = 0; row < area.h; ++row) {
            // What the screen cuts off is skipped in the picture too: with `at.x` -10 and `src.x`
            // 5, the area starts at 0 and reading starts at column 15.
            const auto* from = static_cast<const Uint8*>(picture.pixels) +
                               (src.y + area.y - at.y + row) * picture.pitch + (src.x + area.x - at.x) * 4;
            std::memcpy(pixels + row * pitch, from, static_cast<std::size_t>(area.w) * 4);
        }
    });
}

} // namespace burger
