#include "backend/sdl/SdlRenderer.hpp"

#include "backend/sdl/ArtCache.hpp"
#include "platform/Assets.hpp"
#include "platform/GameError.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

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

} // namespace

PreparedArt::PreparedArt(std::vector<Sprite> sprites, const ArtCache* cache) : items_(sprites.size()) {
    // Largest first: the longest job starts at once.
    std::sort(sprites.begin(), sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.width * a.height > b.width * b.height; });
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        items_[i].sprite = std::move(sprites[i]);
        items_[i].surface = items_[i].promise.get_future();
    }
    const std::size_t threads = std::min<std::size_t>({items_.size(), 4, std::max(1u, std::thread::hardware_concurrency())});
    for (std::size_t t = 0; t < threads; ++t) {
        workers_.emplace_back([this, cache] {
            for (std::size_t i = next_++; i < items_.size(); i = next_++) {
                const Sprite& s = items_[i].sprite;
                items_[i].promise.set_value(SdlRenderer::rasteriseSurface(s.svg, s.width, s.height, cache));
            }
        });
    }
}

PreparedArt::~PreparedArt() {
    for (std::thread& worker : workers_) {
        worker.join();
    }
    for (Item& item : items_) {
        if (!item.taken) {
            SDL_FreeSurface(item.surface.get());
        }
    }
}

SDL_Surface* PreparedArt::take(const std::string& name, int width, int height) {
    for (Item& item : items_) {
        if (!item.taken && item.sprite.name == name && item.sprite.width == width && item.sprite.height == height) {
            item.taken = true;
            return item.surface.get();
        }
    }
    return nullptr;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets),
      reportMiss_([](const std::string& message) { std::fprintf(stderr, "burger: %s\n", message.c_str()); }) {}

SdlRenderer::~SdlRenderer() { dropTextures(); }

void SdlRenderer::dropTextures() {
    for (auto& [key, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    textures_.clear();
}

void SdlRenderer::clear(Colour c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SDL_Surface* SdlRenderer::rasteriseSurface(const std::string& svg, int width, int height, const ArtCache* cache) {
    if (SDL_Surface* cached = cache ? cache->load(svg, width, height) : nullptr) {
        return cached;
    }
    // An empty file gives no stream at all, and closing a null one would crash.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        IMG_SetError("empty picture");
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (surface && cache) {
        cache->store(svg, width, height, surface);
    }
    return surface;
}

SDL_Texture* SdlRenderer::rasterise(const std::string& key, const std::string& svg, int width, int height) {
    SDL_Surface* surface = rasteriseSurface(svg, width, height, cache_);
    if (!surface) {
        miss(key, std::string("cannot be drawn: ") + IMG_GetError());
        return nullptr;
    }
    return texture(key, surface);
}

SDL_Texture* SdlRenderer::texture(const std::string& key, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        throw GameError("art '" + key + "': no texture: " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SdlRenderer::sprite(const std::string& name, int width, int height) {
    const std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (const auto it = textures_.find(key); it != textures_.end()) {
        return it->second;
    }
    if (missing_.count(name) != 0) {
        return nullptr;
    }
    if (SDL_Surface* surface = prepared_ ? prepared_->take(name, width, height) : nullptr) {
        return textures_[key] = texture(name, surface);
    }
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
    SDL_Texture* drawn = rasterise(name, text->second, width, height);
    return drawn ? textures_[key] = drawn : nullptr;
}

void SdlRenderer::miss(const std::string& name, const std::string& why) {
    if (missing_.insert(name).second) {
        reportMiss_("art '" + name + "': " + why + "; it is left out");
    }
}

SDL_Texture* SdlRenderer::particleShape(const std::string& shape, int size) {
    const char* svg = builtInShape(shape);
    if (!svg) {
        return sprite(shape, size, size);
    }
    const std::string key = "particle:" + shape + "@" + std::to_string(size);
    if (const auto it = textures_.find(key); it != textures_.end()) {
        return it->second;
    }
    return textures_[key] = rasterise(shape, svg, size, size);
}

SDL_Point SdlRenderer::rasterPixels(Vec2 rasterSize) {
    return {std::max(1, static_cast<int>(std::lround(rasterSize.x))),
            std::max(1, static_cast<int>(std::lround(rasterSize.y)))};
}

void SdlRenderer::drawSprite(const SpriteDraw& d) {
    if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) {
        return;
    }
    const auto [w, h] = rasterPixels(d.rasterSize);
    SDL_Texture* texture = sprite(*d.sprite, w, h);
    if (!texture) {
        return;
    }
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::clamp(d.opacity, 0.0f, 1.0f) * 255.0f));
    // A partly filled picture shows its left part; it still turns about the whole picture's centre.
    const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * d.fill))), h};
    const SDL_FRect dst{d.centre.x - d.size.x * 0.5f, d.centre.y - d.size.y * 0.5f, d.size.x * d.fill, d.size.y};
    const SDL_FPoint pivot{d.size.x * 0.5f, d.size.y * 0.5f};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, d.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderer::drawParticle(const std::string& shape, Vec2 centre, float size, Colour c) {
    if (size <= 0.5f || c.a == 0) {
        return;
    }
    SDL_Texture* texture = particleShape(shape, bucket(size));
    if (!texture) {
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
}

} // namespace burger
