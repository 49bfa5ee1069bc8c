#include "backend/sdl/SdlRenderer.hpp"

#include "backend/sdl/ScreenClip.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace burger {

namespace {

int bucket(float size) {
    int s = 8;
    while (static_cast<float>(s) < size && s < 256) {
        s *= 2;
    }
    return s;
}

// At rest: drawn unturned at its raster's own size, so at whole pixels and unscaled.
bool atRest(const SpriteDraw& d) {
    return std::abs(d.size.x - d.rasterSize.x) < 0.5f && std::abs(d.size.y - d.rasterSize.y) < 0.5f &&
           std::abs(std::remainder(d.rotation, 360.0f)) < 0.01f;
}

// The top-left pixel of a picture at rest of w x h pixels about `centre`.
SDL_Point restCorner(Vec2 centre, int w, int h) {
    return {static_cast<int>(std::lround(centre.x - static_cast<float>(w) * 0.5f)),
            static_cast<int>(std::lround(centre.y - static_cast<float>(h) * 0.5f))};
}

Uint8 alphaOf(float opacity) { return static_cast<Uint8>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f); }

// Whether a picture of `size` pixels stands still, unturned and unscaled, where the screen
// shows some of it: only such a picture is drawn pixel for pixel from its raster.
bool standsStill(const SpriteDraw& d, SDL_Point size, SDL_Point screen) {
    if (!d.fixed || !atRest(d)) {
        return false;
    }
    const SDL_Point at = restCorner(d.centre, size.x, size.y);
    const SDL_Rect whole{at.x, at.y, size.x, size.y};
    const SDL_Rect shown{0, 0, screen.x, screen.y};
    return SDL_HasIntersection(&whole, &shown) == SDL_TRUE;
}

// Set only where it changes: a renderer may take the change for new state to draw with.
void useScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now;
    if (SDL_GetTextureScaleMode(texture, &now) != 0 || now != mode) {
        SDL_SetTextureScaleMode(texture, mode);
    }
}

// The part of `piece` (texture pixels) inside `src`, drawn where `src` is drawn at `at`:
// only what lies within the renderer's clip (a frame redrawn where it changed), as an
// OpenGL renderer on the CPU shades much of a draw that it clips away.
void copyPiece(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& piece, SDL_Point at) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&src, &piece, &part)) {
        return;
    }
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        const SDL_Rect clipInTexture{clip.x - at.x + src.x, clip.y - at.y + src.y, clip.w, clip.h};
        if (!SDL_IntersectRect(&part, &clipInTexture, &part)) {
            return;
        }
    }
    const SDL_Rect dst{at.x + part.x - src.x, at.y + part.y - src.y, part.w, part.h};
    SDL_RenderCopy(renderer, texture, &part, &dst);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), warp_(renderer), store_(renderer, assets) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::dropTextures() {
    pendingFill_.reset();
    store_.dropTextures();
}

void SdlRenderer::trimBefore(const std::vector<SpriteDraw>& firstFrame, std::optional<Colour> clear) {
    std::unordered_set<std::string> keys;
    for (const SpriteDraw& d : firstFrame) {
        if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) continue;
        keys.insert(keyFor(d, output_, clear).text());
        clear.reset();
    }
    store_.trimBefore(std::move(keys));
}

void SdlRenderer::clear(Colour c) {
    if (SDL_GetRendererOutputSize(renderer_, &output_.x, &output_.y) != 0) {
        output_ = {1, 1};
    }
    store_.setScreen(output_);
    // Cleared with the first draw that does not cover the whole screen.
    pendingClear_ = c;
}

void SdlRenderer::flushClear() {
    if (pendingClear_) {
        SDL_SetRenderDrawColor(renderer_, pendingClear_->r, pendingClear_->g, pendingClear_->b, pendingClear_->a);
        if (SDL_RenderIsClipEnabled(renderer_)) {
            // A frame redrawn only where it changed (KeptFrame): a clear would take all of it.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, nullptr);
        } else {
            SDL_RenderClear(renderer_);
        }
        pendingClear_.reset();
    }
}

void SdlRenderer::flush() {
    flushFill({0, 0, 0, 0});
    flushClear();
}

void SdlRenderer::endFrame() {
    flush();
    store_.frameDrawn();
}

SDL_Point SdlRenderer::rasterPixels(Vec2 rasterSize) {
    // Within an int whatever the scale: fittedRaster brings it down to a raster's size.
    constexpr float most = 1 << 24;
    return {std::max(1, static_cast<int>(std::lround(std::min(rasterSize.x, most)))),
            std::max(1, static_cast<int>(std::lround(std::min(rasterSize.y, most))))};
}

bool SdlRenderer::drawsTheSame(const SpriteDraw& a, const SpriteDraw& b, SDL_Point screen) {
    const SDL_Point size = rasterPixels(a.rasterSize);
    const bool shown = a.size.x > 0.0f && a.size.y > 0.0f;
    if (shown != (b.size.x > 0.0f && b.size.y > 0.0f) || alphaOf(a.opacity) != alphaOf(b.opacity) || a.fill != b.fill ||
        a.fixed != b.fixed ||
        rasterPixels(b.rasterSize).x != size.x || rasterPixels(b.rasterSize).y != size.y) {
        return false;
    }
    // Copied unscaled from a raster of its own size where drawSprite draws it at rest.
    const SDL_Point fitted = fittedRaster(size, screen);
    if (atRest(a) && atRest(b) && fitted.x == size.x && fitted.y == size.y) {
        const SDL_Point at = restCorner(a.centre, size.x, size.y), bAt = restCorner(b.centre, size.x, size.y);
        return at.x == bAt.x && at.y == bAt.y;
    }
    return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.size.x == b.size.x && a.size.y == b.size.y &&
           a.rotation == b.rotation;
}

SpriteKey SdlRenderer::keyFor(const SpriteDraw& d, SDL_Point screen, const std::optional<Colour>& clear) {
    const auto [w, h] = rasterPixels(d.rasterSize);
    // Anything but a picture standing still (a flash growing past the screen, a picture
    // turned or scaled far beyond it) is drawn scaled from a raster fitted to the screen,
    // as is one whose raster would pass the largest side.
    const SDL_Point fitted = fittedRaster({w, h}, screen);
    const SpriteKey scaled = SpriteKey::of(*d.sprite, fitted.x, fitted.y);
    if (!standsStill(d, {w, h}, screen)) {
        return scaled;
    }
    SpriteKey key = SpriteKey::of(*d.sprite, w, h);
    // Only what cannot move into view is left out: a background wider than the screen.
    if (d.fill >= 1.0f && (w >= screen.x || h >= screen.y)) {
        const SDL_Point at = restCorner(d.centre, w, h);
        const SDL_Rect whole{0, 0, w, h};
        const SDL_Rect shown{-at.x, -at.y, screen.x, screen.y};
        SDL_Rect part;
        // Worth a raster of its own when it saves a tenth.
        if (SDL_IntersectRect(&whole, &shown, &part) && static_cast<long long>(part.w) * part.h * 10 <
                                                             static_cast<long long>(w) * h * 9) {
            key.part = part;
        }
        const bool covers = at.x + key.part.x <= 0 && at.y + key.part.y <= 0 && at.x + key.part.x + key.part.w >= screen.x &&
                            at.y + key.part.y + key.part.h >= screen.y;
        if (covers && clear && clear->a == 255 && d.opacity >= 1.0f) {
            key.under = clear;
        }
    }
    if (key.part.w > maxRasterSide || key.part.h > maxRasterSide) {
        return scaled;
    }
    return key;
}

void SdlRenderer::drawAtRest(const Texture& texture, const SDL_Rect& src, SDL_Point at, bool blend) {
    // Pixel for pixel: a renderer drawing on the CPU smooths a picture at twice the cost of
    // copying it, for the same pixels.
    useScaleMode(texture.texture, SDL_ScaleModeNearest);
    const SDL_Rect& core = texture.survey.opaqueCore;
    if (!blend || core.w <= 0) {
        copyPiece(renderer_, texture.texture, src, src, at);
        return;
    }
    // The opaque middle copied, the edges round it blended.
    int w = 0, h = 0;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    copyPiece(renderer_, texture.texture, src, core, at);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect edges[] = {{0, 0, w, core.y},
                              {0, core.y + core.h, w, h - core.y - core.h},
                              {0, core.y, core.x, core.h},
                              {core.x + core.w, core.y, w - core.x - core.w, core.h}};
    for (const SDL_Rect& edge : edges) {
        copyPiece(renderer_, texture.texture, src, edge, at);
    }
}

void SdlRenderer::flushFill(const SDL_Rect& covered) {
    if (!pendingFill_) {
        return;
    }
    const SDL_Rect a = pendingFill_->rect;
    SDL_Texture* tile = pendingFill_->tile;
    pendingFill_.reset();
    SDL_Rect c;
    std::vector<SDL_Rect> pieces;
    if (!SDL_IntersectRect(&a, &covered, &c)) {
        pieces.push_back(a);
    } else {
        pieces = {{a.x, a.y, a.w, c.y - a.y},
                  {a.x, c.y + c.h, a.w, a.y + a.h - c.y - c.h},
                  {a.x, c.y, c.x - a.x, c.h},
                  {c.x + c.w, c.y, a.x + a.w - c.x - c.w, c.h}};
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tile, nullptr, nullptr, &tw, &th);
    for (const SDL_Rect& piece : pieces) {
        for (int y = 0; y < piece.h; y += th) {
            for (int x = 0; x < piece.w; x += tw) {
                const SDL_Rect src{0, 0, std::min(tw, piece.w - x), std::min(th, piece.h - y)};
                const SDL_Rect dst{piece.x + x, piece.y + y, src.w, src.h};
                SDL_RenderCopy(renderer_, tile, &src, &dst);
            }
        }
    }
}

void SdlRenderer::drawUniform(const Texture& texture, const SpriteDraw& d, const SDL_Rect* atRest, Uint8 alpha, int filled, SDL_Point size) {
    const int width = size.x, height = size.y;
    const auto colourAlpha = static_cast<Uint8>(*texture.survey.uniform >> 24);
    const auto shown = static_cast<Uint8>((colourAlpha * alpha + 127) / 255);
    if (shown == 0) {
        return;
    }
    flush();
    SDL_SetTextureAlphaMod(texture.texture, shown);
    // Only where the colour is: the rest of the picture is clear.
    const SDL_Rect& area = texture.survey.uniformArea;
    if (atRest) {
        // The texture's top-left pixel lies at the rectangle's.
        const SDL_Rect coloured{atRest->x + area.x, atRest->y + area.y, area.w, area.h};
        SDL_Rect fill;
        if (SDL_IntersectRect(atRest, &coloured, &fill)) {
            pendingFill_ = PendingFill{texture.texture, fill};
        }
        return;
    }
    // One colour stays that colour however it is scaled: the tile stretched over the draw.
    const float sx = d.size.x / static_cast<float>(width), sy = d.size.y / static_cast<float>(height);
    const float left = d.centre.x - d.size.x * 0.5f, top = d.centre.y - d.size.y * 0.5f;
    const int right = std::min(area.x + area.w, filled);
    if (right <= area.x) {
        return;
    }
    const SDL_FRect dst{left + static_cast<float>(area.x) * sx, top + static_cast<float>(area.y) * sy,
                        static_cast<float>(right - area.x) * sx, static_cast<float>(area.h) * sy};
    // It turns about the whole picture's centre.
    const SDL_FPoint pivot{d.size.x * 0.5f - (dst.x - left), d.size.y * 0.5f - (dst.y - top)};
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &tw, &th);
    drawTurned(renderer_, texture.texture, {{0, 0, tw, th}, dst, d.rotation, pivot}, output_);
}

void SdlRenderer::drawSprite(const SpriteDraw& d) {
    if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) {
        return;
    }
    const SpriteKey key = keyFor(d, output_, pendingClear_);
    const SDL_Point own = rasterPixels(d.rasterSize);
    const bool rest = atRest(d) && key.width == own.x && key.height == own.y;
    Texture* texture = store_.sprite(key, store_.warpedFor(key.width, key.height, d.fixed));
    if (!texture) {
        return;
    }
    const Uint8 alpha = alphaOf(d.opacity);
    // A partly filled picture shows its left part.
    const int filled = std::max(1, static_cast<int>(std::lround(static_cast<float>(key.width) * d.fill)));
    SDL_Rect src{0, 0, std::min(key.part.w, filled - key.part.x), key.part.h};
    const SDL_Point at = restCorner(d.centre, key.width, key.height);
    const SDL_Rect dst{at.x + key.part.x, at.y + key.part.y, src.w, src.h};
    if (rest && src.w <= 0) {
        return;
    }
    if (texture->survey.uniform && texture->texture) {
        drawUniform(*texture, d, rest ? &dst : nullptr, alpha, filled, {key.width, key.height});
        return;
    }
    if (texture->pixels) {
        flush();
        if (rest) {
            warp_.copy(*texture->pixels, src, {dst.x, dst.y}, alpha, output_);
            return;
        }
        const SDL_FRect whole{d.centre.x - d.size.x * 0.5f, d.centre.y - d.size.y * 0.5f, d.size.x, d.size.y};
        warp_.draw(*texture->pixels, filled, whole, d.rotation, alpha, output_);
        return;
    }
    SDL_SetTextureAlphaMod(texture->texture, alpha);
    const bool blend = !texture->survey.opaque || alpha != 255;
    SDL_SetTextureBlendMode(texture->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (rest) {
        const bool coversScreen = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= output_.x && dst.y + dst.h >= output_.y;
        if (!blend && coversScreen) {
            pendingClear_.reset(); // nothing of the clear would show
        }
        // What this covers with opaque pixels of a see-through colour waiting under it.
        SDL_Rect opaque{0, 0, 0, 0};
        if (!blend) {
            opaque = dst;
        } else if (const SDL_Rect& core = texture->survey.opaqueCore; alpha == 255 && core.w > 0) {
            const SDL_Rect shown{core.x + dst.x - src.x, core.y + dst.y - src.y, core.w, core.h};
            SDL_IntersectRect(&shown, &dst, &opaque);
        }
        flushFill(opaque);
        flushClear();
        drawAtRest(*texture, src, {dst.x, dst.y}, blend && alpha == 255);
        return;
    }
    flush();
    useScaleMode(texture->texture, SDL_ScaleModeLinear);
    // It still turns about the whole picture's centre.
    src = {0, 0, filled, key.height};
    const SDL_FRect scaled{d.centre.x - d.size.x * 0.5f, d.centre.y - d.size.y * 0.5f, d.size.x * d.fill, d.size.y};
    const SDL_FPoint pivot{d.size.x * 0.5f, d.size.y * 0.5f};
    drawTurned(renderer_, texture->texture, {src, scaled, d.rotation, pivot}, output_);
}

void SdlRenderer::drawParticle(const std::string& shape, Vec2 centre, float size, Colour c) {
    if (size <= 0.5f || c.a == 0) {
        return;
    }
    Texture* texture = store_.particleShape(shape, bucket(size));
    if (!texture) {
        return;
    }
    flush();
    SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture->texture, c.a);
    const SDL_FRect dst{centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
}

} // namespace burger
