#include "backend/sdl/SdlRenderer.hpp"

#include "backend/sdl/ArtCache.hpp"
#include "platform/Assets.hpp"
#include "platform/GameError.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace burger {

namespace {

// White shapes, tinted per particle.
const char* builtInShape(const std::string& shape) {
    if (shape == "circle") {
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><defs>
<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
<stop offset="0" stop-color="#fff" stop-opacity="1"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.9"/>
<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
<circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg";
    }
    if (shape == "star") {
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<path d="M32 2 L40 24 L62 32 L40 40 L32 62 L24 40 L2 32 L24 24 Z" fill="#fff"/></svg>)svg";
    }
    if (shape == "drop") {
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<path d="M32 2 C40 20 54 32 54 42 A22 22 0 0 1 10 42 C10 32 24 20 32 2 Z" fill="#fff"/></svg>)svg";
    }
    if (shape == "heart") {
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<path d="M32 58 C10 42 2 30 2 20 A15 15 0 0 1 32 14 A15 15 0 0 1 62 20 C62 30 54 42 32 58 Z" fill="#fff"/></svg>)svg";
    }
    return nullptr;
}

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

Uint32 opaqueFormatOf(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 screen = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    // The same pixels as ARGB8888, but for the alpha byte, which an opaque picture does not need.
    return screen == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), opaqueFormat_(opaqueFormatOf(renderer)), assets_(assets),
      reportMiss_([](const std::string& message) { std::fprintf(stderr, "burger: %s\n", message.c_str()); }) {}

SdlRenderer::~SdlRenderer() { dropTextures(); }

void SdlRenderer::dropTextures() {
    for (auto& [key, texture] : textures_) {
        SDL_DestroyTexture(texture.texture);
    }
    textures_.clear();
}

void SdlRenderer::sceneChanged(const std::string& scene) {
    sceneFirstFrame_ = frame_;
    trimAfterFrame_ = true;
    std::erase_if(prepared_, [&scene](const auto& set) { return set.first != scene; });
}

void SdlRenderer::usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art) {
    prepared_.emplace_back(scene, std::move(art));
}

void SdlRenderer::trimUnused() {
    std::vector<std::pair<long long, std::string>> unused;
    for (const auto& [key, texture] : textures_) {
        if (texture.lastDrawn < sceneFirstFrame_) unused.emplace_back(texture.lastDrawn, key);
    }
    std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t budget = static_cast<std::size_t>(output_.x) * static_cast<std::size_t>(output_.y) * 5;
    std::size_t kept = 0;
    for (const auto& [drawn, key] : unused) {
        const auto it = textures_.find(key);
        kept += it->second.bytes;
        if (kept > budget) {
            SDL_DestroyTexture(it->second.texture);
            textures_.erase(it);
        }
    }
}

void SdlRenderer::clear(Colour c) {
    if (SDL_GetRendererOutputSize(renderer_, &output_.x, &output_.y) != 0) {
        output_ = {1, 1};
    }
    // Cleared with the first draw that does not cover the whole screen.
    pendingClear_ = c;
}

void SdlRenderer::flushClear() {
    if (pendingClear_) {
        SDL_SetRenderDrawColor(renderer_, pendingClear_->r, pendingClear_->g, pendingClear_->b, pendingClear_->a);
        SDL_RenderClear(renderer_);
        pendingClear_.reset();
    }
}

void SdlRenderer::endFrame() {
    flushClear();
    ++frame_;
    if (trimAfterFrame_) {
        trimAfterFrame_ = false;
        trimUnused();
    }
}

SdlRenderer::Texture* SdlRenderer::upload(const std::string& key, const std::string& name, const Raster& raster) {
    if (!raster.surface) {
        miss(name, std::string("cannot be drawn: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* s = raster.surface;
    SDL_Texture* texture = nullptr;
    if (raster.opaque && opaqueFormat_ != s->format->format) {
        texture = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, s->pixels, s->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(renderer_, s);
    }
    const std::size_t bytes = static_cast<std::size_t>(raster.surface->w) * static_cast<std::size_t>(raster.surface->h) * 4;
    SDL_FreeSurface(raster.surface);
    if (!texture) {
        throw GameError("art '" + name + "': no texture: " + SDL_GetError());
    }
    return &(textures_[key] = Texture{texture, raster.opaque, bytes, frame_});
}

const std::string* SdlRenderer::svgText(const std::string& name) {
    auto text = svgText_.find(name);
    if (text == svgText_.end()) {
        const std::string path = assets_.spritePath(name);
        auto svg = assets_.read(path);
        if (!svg) {
            miss(name, "cannot read " + path);
            return nullptr;
        }
        text = svgText_.emplace(name, std::move(*svg)).first;
    }
    return &text->second;
}

SdlRenderer::Texture* SdlRenderer::sprite(const SpriteKey& key) {
    const std::string text = key.text();
    if (const auto it = textures_.find(text); it != textures_.end()) {
        it->second.lastDrawn = frame_;
        return &it->second;
    }
    if (missing_.count(key.name) != 0) {
        return nullptr;
    }
    for (const auto& [scene, art] : prepared_) {
        if (std::optional<Raster> raster = art->take(text)) {
            return upload(text, key.name, *raster);
        }
    }
    const std::string* svg = svgText(key.name);
    return svg ? upload(text, key.name, rasteriseSprite(*svg, key, cache_, tasks_)) : nullptr;
}

void SdlRenderer::miss(const std::string& name, const std::string& why) {
    if (missing_.insert(name).second) {
        reportMiss_("art '" + name + "': " + why + "; it is left out");
    }
}

SdlRenderer::Texture* SdlRenderer::particleShape(const std::string& shape, int size) {
    const char* svg = builtInShape(shape);
    if (!svg) {
        return sprite(SpriteKey::of(shape, size, size));
    }
    const SpriteKey key = SpriteKey::of("particle:" + shape, size, size);
    const std::string text = key.text();
    if (const auto it = textures_.find(text); it != textures_.end()) {
        it->second.lastDrawn = frame_;
        return &it->second;
    }
    return upload(text, shape, rasteriseSprite(svg, key, cache_, tasks_));
}

SDL_Point SdlRenderer::rasterPixels(Vec2 rasterSize) {
    return {std::max(1, static_cast<int>(std::lround(rasterSize.x))),
            std::max(1, static_cast<int>(std::lround(rasterSize.y)))};
}

SpriteKey SdlRenderer::keyFor(const SpriteDraw& d, SDL_Point screen, const std::optional<Colour>& clear) {
    auto [w, h] = rasterPixels(d.rasterSize);
    // Something that moves or grows larger than the screen (a flash) is drawn scaled in any
    // case: it is rasterised at no more than the screen's size.
    if (!d.fixed && (w > screen.x || h > screen.y)) {
        const float shrink = std::min(static_cast<float>(screen.x) / static_cast<float>(w),
                                      static_cast<float>(screen.y) / static_cast<float>(h));
        w = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * shrink)));
        h = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * shrink)));
    }
    SpriteKey key = SpriteKey::of(*d.sprite, w, h);
    // Only what cannot move into view is left out: a background wider than the screen.
    if (d.fixed && atRest(d) && d.fill >= 1.0f && (w >= screen.x || h >= screen.y)) {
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
    return key;
}

void SdlRenderer::drawSprite(const SpriteDraw& d) {
    if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) {
        return;
    }
    const SpriteKey key = keyFor(d, output_, pendingClear_);
    Texture* texture = sprite(key);
    if (!texture) {
        return;
    }
    const auto alpha = static_cast<Uint8>(std::clamp(d.opacity, 0.0f, 1.0f) * 255.0f);
    SDL_SetTextureAlphaMod(texture->texture, alpha);
    const bool blend = !texture->opaque || alpha != 255;
    SDL_SetTextureBlendMode(texture->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // A partly filled picture shows its left part.
    const int filled = std::max(1, static_cast<int>(std::lround(static_cast<float>(key.width) * d.fill)));
    const SDL_Point own = rasterPixels(d.rasterSize);
    if (atRest(d) && key.width == own.x && key.height == own.y) {
        const SDL_Point at = restCorner(d.centre, key.width, key.height);
        const SDL_Rect src{0, 0, std::min(key.part.w, filled - key.part.x), key.part.h};
        if (src.w <= 0) {
            return;
        }
        const SDL_Rect dst{at.x + key.part.x, at.y + key.part.y, src.w, src.h};
        const bool coversScreen = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= output_.x && dst.y + dst.h >= output_.y;
        if (!blend && coversScreen) {
            pendingClear_.reset(); // nothing of the clear would show
        }
        flushClear();
        SDL_RenderCopy(renderer_, texture->texture, &src, &dst);
        return;
    }
    flushClear();
    // It still turns about the whole picture's centre.
    const SDL_Rect src{0, 0, filled, key.height};
    const SDL_FRect dst{d.centre.x - d.size.x * 0.5f, d.centre.y - d.size.y * 0.5f, d.size.x * d.fill, d.size.y};
    const SDL_FPoint pivot{d.size.x * 0.5f, d.size.y * 0.5f};
    SDL_RenderCopyExF(renderer_, texture->texture, &src, &dst, d.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderer::drawParticle(const std::string& shape, Vec2 centre, float size, Colour c) {
    if (size <= 0.5f || c.a == 0) {
        return;
    }
    Texture* texture = particleShape(shape, bucket(size));
    if (!texture) {
        return;
    }
    flushClear();
    SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture->texture, c.a);
    const SDL_FRect dst{centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
}

} // namespace burger
