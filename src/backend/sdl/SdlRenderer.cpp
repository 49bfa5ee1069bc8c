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

// Set only where it changes: a renderer may take the change for new state to draw with.
void useScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now;
    if (SDL_GetTextureScaleMode(texture, &now) != 0 || now != mode) {
        SDL_SetTextureScaleMode(texture, mode);
    }
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
    : renderer_(renderer), software_(isSoftware(renderer)), warp_(renderer), opaqueFormat_(opaqueFormatOf(renderer)),
      assets_(assets),
      reportMiss_([](const std::string& message) { std::fprintf(stderr, "burger: %s\n", message.c_str()); }) {}

SdlRenderer::~SdlRenderer() { dropTextures(); }

void SdlRenderer::release(Texture& texture) {
    if (texture.texture) SDL_DestroyTexture(texture.texture);
    if (texture.pixels) SDL_FreeSurface(texture.pixels);
}

void SdlRenderer::dropTextures() {
    pendingFill_.reset();
    for (auto& [key, texture] : textures_) {
        release(texture);
    }
    textures_.clear();
}

void SdlRenderer::sceneChanged(const std::string& scene) {
    sceneFirstFrame_ = frame_;
    trimAfterFrame_ = true;
    scene_ = scene;
    std::erase_if(ahead_, [&scene](const auto& entry) { return entry.second == scene; });
    for (Prepared& set : prepared_) {
        set.kept = set.scene == scene;
    }
}

void SdlRenderer::usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art, bool firstFrame) {
    prepared_.push_back({scene, std::move(art), firstFrame, true});
}

bool SdlRenderer::keepPrepared(const std::string& scene) {
    bool found = false;
    for (Prepared& set : prepared_) {
        if (set.scene == scene) {
            set.kept = true;
            found = found || set.firstFrame;
        }
    }
    return found;
}

bool SdlRenderer::hasHiddenPrepared(const std::string& scene) const {
    return std::any_of(prepared_.begin(), prepared_.end(),
                       [&scene](const Prepared& set) { return !set.firstFrame && set.scene == scene; });
}

void SdlRenderer::trimBefore(const std::vector<SpriteDraw>& firstFrame, std::optional<Colour> clear) {
    firstFrameKeys_.clear();
    for (const SpriteDraw& d : firstFrame) {
        if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) continue;
        firstFrameKeys_.insert(keyFor(d, output_, clear).text());
        clear.reset();
    }
    trimEarlier(firstFrameKeys_, 0);
}

bool SdlRenderer::isOwn(const std::string& key, const Texture& texture, const std::unordered_set<std::string>& keep) const {
    return texture.lastDrawn >= sceneFirstFrame_ || keep.count(key) != 0 || ahead_.contains(key);
}

std::size_t SdlRenderer::ownBytes(const std::unordered_set<std::string>& keep) const {
    std::size_t own = 0;
    for (const auto& [key, texture] : textures_) {
        if (isOwn(key, texture, keep)) own += texture.bytes;
    }
    return own;
}

std::size_t SdlRenderer::roomBytes() const {
    return static_cast<std::size_t>(output_.x) * static_cast<std::size_t>(output_.y) * 4 * 3;
}

void SdlRenderer::trimEarlier(const std::unordered_set<std::string>& keep, std::size_t coming) {
    const std::size_t screen = static_cast<std::size_t>(output_.x) * static_cast<std::size_t>(output_.y) * 4;
    std::size_t own = coming;
    std::vector<std::pair<long long, std::string>> earlier;
    for (const auto& [key, texture] : textures_) {
        if (isOwn(key, texture, keep)) {
            own += texture.bytes;
        } else {
            earlier.emplace_back(texture.lastDrawn, key);
        }
    }
    const std::size_t room = roomBytes();
    const std::size_t budget = std::min(screen * 5 / 4, room > own ? room - own : 0);
    std::sort(earlier.begin(), earlier.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::size_t kept = 0;
    for (const auto& [drawn, key] : earlier) {
        const auto it = textures_.find(key);
        kept += it->second.bytes;
        if (kept > budget) {
            release(it->second);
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
    ++frame_;
    if (trimAfterFrame_) {
        trimAfterFrame_ = false;
        firstFrameKeys_.clear();
        trimEarlier(firstFrameKeys_, 0);
    }
    // A scene's controllers start after its first frame: what it asks for again is
    // known by the end of its second.
    if (frame_ == sceneFirstFrame_ + 2) {
        std::erase_if(prepared_, [](const Prepared& set) { return !set.kept; });
        // What was uploaded for a scene no longer coming is trimmed as any other.
        std::erase_if(ahead_, [this](const auto& entry) {
            return std::none_of(prepared_.begin(), prepared_.end(),
                                [&entry](const Prepared& set) { return set.scene == entry.second; });
        });
    }
    if (frame_ >= sceneFirstFrame_ + 2) {
        uploadAhead();
    }
    madeThisFrame_ = 0;
}

bool SdlRenderer::warpedFor(int w, int h, bool fixed) const {
    // Whatever an animation may scale or turn, in the software renderer, is drawn through
    // the warp; but for what takes a quarter of the screen or more (a flash), which would
    // keep a streaming texture of that size for good.
    return software_ && !fixed && static_cast<long long>(w) * h * 4 < static_cast<long long>(output_.x) * output_.y;
}

void SdlRenderer::uploadAhead() {
    // Up to about half a screenful a frame, but at least one picture: an upload is mostly
    // a copy into fresh memory (or a read from the cache), a few milliseconds a screen in
    // the software renderer. The next scene's first frame comes first, then what this
    // scene hides at first, so that its showing (a panel, a flash) does not wait on it.
    // What this frame's own draws made counts against it: a frame that opened a panel
    // has had its share.
    // What it hides waits for the scene to have settled, and only what is large of it is
    // read from the cache ahead, while the scene's textures leave room for it: the rest
    // is read at its showing, a small picture in a fraction of a millisecond.
    long long budget = static_cast<long long>(output_.x) * output_.y / 2 - madeThisFrame_;
    for (const Prepared& set : prepared_) {
        const bool nextScene = set.firstFrame && set.scene != scene_;
        const bool hiddenHere = !set.firstFrame && set.scene == scene_ && frame_ >= sceneFirstFrame_ + settleFrames;
        if (!nextScene && !hiddenHere) {
            continue;
        }
        while (budget > 0) {
            std::optional<PreparedArt::Ready> ready = set.art->takeReady();
            if (!ready) {
                break;
            }
            if (textures_.count(ready->key) != 0) {
                if (ready->raster) SDL_FreeSurface(ready->raster->surface); // drawn here meanwhile
                continue;
            }
            const SpriteKey& key = ready->sprite;
            const bool warped = warpedFor(key.width, key.height, ready->fixed);
            const long long pixels = static_cast<long long>(key.part.w) * key.part.h;
            if (!ready->raster) {
                // Only in the cache: left to its draw where the cache no longer holds it.
                const std::size_t bytes = static_cast<std::size_t>(pixels) * 4;
                const bool large = pixels * 8 > static_cast<long long>(output_.x) * output_.y;
                if (hiddenHere && (!large || ownBytes(firstFrameKeys_) + bytes > roomBytes())) {
                    continue;
                }
                budget -= pixels;
                trimEarlier(firstFrameKeys_, bytes);
                if (fromCache(ready->key, key, warped) && nextScene) ahead_[ready->key] = set.scene;
                continue;
            }
            budget -= pixels;
            if (upload(ready->key, key.name, *ready->raster, warped) && nextScene) {
                ahead_[ready->key] = set.scene;
            }
        }
    }
}

SdlRenderer::Texture* SdlRenderer::fromCache(const std::string& text, const SpriteKey& key, bool warped) {
    const std::string* svg = cache_ ? svgText(key.name) : nullptr;
    if (!svg) {
        return nullptr;
    }
    if (software_ && !warped) {
        return readIntoTexture(text, key, *svg);
    }
    const Raster raster = cachedSprite(*svg, key, cache_);
    return raster.surface ? upload(text, key.name, raster, warped) : nullptr;
}

SdlRenderer::Texture* SdlRenderer::rasteriseAndUpload(const std::string& text, const std::string& name,
                                                      const std::string& svg, const SpriteKey& key, bool warped) {
    Rasterised made = rasteriseUnwritten(svg, key, cache_);
    if (!made.unwritten) {
        return upload(text, name, made.raster, warped);
    }
    // Written to the cache aside from drawing, so that a scene's first frame does not wait
    // on the disk: the raster itself once its texture is made, not a second screenful
    // beside it (a copy where its pixels are what is drawn).
    SDL_Surface* written = warped ? SDL_DuplicateSurface(made.raster.surface) : made.raster.surface;
    Texture* texture = nullptr;
    try {
        texture = upload(text, name, made.raster, warped, !warped);
    } catch (...) {
        SDL_FreeSurface(written);
        throw;
    }
    if (written) {
        writeAside(*tasks_, *cache_, std::move(*made.unwritten), written);
    }
    return texture;
}

SdlRenderer::Texture* SdlRenderer::upload(const std::string& key, const std::string& name, const Raster& raster,
                                          bool warped, bool keepSurface) {
    if (!raster.surface) {
        miss(name, std::string("cannot be drawn: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* s = raster.surface;
    const std::size_t bytes = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
    madeThisFrame_ += static_cast<long long>(s->w) * s->h;
    if (raster.pixels.oneSeeThroughColour()) {
        // Blended by one alpha over the whole tile, without an alpha of its own: SDL's
        // software renderer does that about three times faster than pixel by pixel. The
        // tile is laid side by side to fill the picture.
        const Uint32 colour = *raster.pixels.uniform;
        const int w = std::min(s->w, uniformTileSide), h = std::min(s->h, uniformTileSide);
        if (!keepSurface) SDL_FreeSurface(s);
        SDL_Texture* tile = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
        const std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), colour | 0xff000000u);
        if (!tile || SDL_UpdateTexture(tile, nullptr, pixels.data(), w * 4) != 0) {
            if (tile) SDL_DestroyTexture(tile);
            throw GameError("art '" + name + "': no texture: " + SDL_GetError());
        }
        SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tile, SDL_ScaleModeNearest); // one colour however it is sampled
        return &(textures_[key] = Texture{tile, nullptr, raster.pixels, pixels.size() * 4, frame_});
    }
    if (warped) {
        return &(textures_[key] = Texture{nullptr, s, raster.pixels, bytes, frame_});
    }
    SDL_Texture* texture = nullptr;
    if (raster.pixels.opaque && opaqueFormat_ != s->format->format) {
        texture = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, s->pixels, s->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(renderer_, s);
    }
    if (!keepSurface) SDL_FreeSurface(s);
    if (!texture) {
        throw GameError("art '" + name + "': no texture: " + SDL_GetError());
    }
    return &(textures_[key] = Texture{texture, nullptr, raster.pixels, bytes, frame_});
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

SdlRenderer::Texture* SdlRenderer::sprite(const SpriteKey& key, bool warped) {
    const std::string text = key.text();
    if (const auto it = textures_.find(text); it != textures_.end()) {
        it->second.lastDrawn = frame_;
        return &it->second;
    }
    if (missing_.count(key.name) != 0) {
        return nullptr;
    }
    // Room is made before the raster is, so that the two are not held at once.
    trimEarlier(firstFrameKeys_, static_cast<std::size_t>(key.part.w) * static_cast<std::size_t>(key.part.h) * 4);
    for (const Prepared& set : prepared_) {
        if (std::optional<Raster> raster = set.art->take(text)) {
            return upload(text, key.name, *raster, warped);
        }
    }
    const std::string* svg = svgText(key.name);
    if (!svg) {
        return nullptr;
    }
    if (software_ && !warped && cache_) {
        if (Texture* read = readIntoTexture(text, key, *svg)) {
            return read;
        }
        if (Texture* banded = key.under ? backgroundInBands(text, key, *svg) : nullptr) {
            return banded;
        }
    }
    return rasteriseAndUpload(text, key.name, *svg, key, warped);
}

SdlRenderer::Texture* SdlRenderer::backgroundInBands(const std::string& text, const SpriteKey& key,
                                                     const std::string& svg) {
    // Laid over the clear, it is opaque: in the window's format, filled a band at a time.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC, key.part.w, key.part.h);
    if (!texture) {
        return nullptr;
    }
    const Bands made = rasteriseBands(svg, key, cache_, [&](SDL_Surface* band, int top) {
        const SDL_Rect rows{0, top, band->w, band->h};
        return SDL_UpdateTexture(texture, &rows, band->pixels, band->pitch) == 0;
    });
    if (!made.made) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    madeThisFrame_ += static_cast<long long>(key.part.w) * key.part.h;
    PixelSurvey survey;
    survey.opaque = true;
    if (made.uniform) {
        survey.uniform = made.uniform;
        survey.uniformArea = {0, 0, key.part.w, key.part.h};
    }
    const std::size_t bytes = static_cast<std::size_t>(key.part.w) * static_cast<std::size_t>(key.part.h) * 4;
    return &(textures_[text] = Texture{texture, nullptr, survey, bytes, frame_});
}

SdlRenderer::Texture* SdlRenderer::readIntoTexture(const std::string& text, const SpriteKey& key,
                                                   const std::string& svg) {
    // A software texture's lock is its own pixels. What is laid over the clear is opaque,
    // so it goes straight into the window's format: the same bytes, the alpha unused.
    const Uint32 format = key.under ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888};
    SDL_Texture* texture = nullptr;
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    const bool read = cachedInto(svg, key, *cache_, [&](int pw, int ph) {
        texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
            return ArtCache::Pixels{nullptr, 0};
        }
        w = pw;
        h = ph;
        return ArtCache::Pixels{pixels, pitch};
    });
    SDL_Surface* view = read ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
    if (!view) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    const PixelSurvey survey = surveyPixels(view);
    if (survey.uniform || (survey.opaque && format != opaqueFormat_)) {
        // A tile of its colour, or a texture in the window's format: made as from any raster.
        Texture* made = upload(text, key.name, Raster{view, survey}, false);
        SDL_DestroyTexture(texture);
        return made;
    }
    SDL_FreeSurface(view);
    SDL_UnlockTexture(texture);
    madeThisFrame_ += static_cast<long long>(w) * h;
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return &(textures_[text] = Texture{texture, nullptr, survey, bytes, frame_});
}

void SdlRenderer::miss(const std::string& name, const std::string& why) {
    if (missing_.insert(name).second) {
        reportMiss_("art '" + name + "': " + why + "; it is left out");
    }
}

SdlRenderer::Texture* SdlRenderer::particleShape(const std::string& shape, int size) {
    const char* svg = builtInShape(shape);
    if (!svg) {
        return sprite(SpriteKey::of(shape, size, size), false);
    }
    const SpriteKey key = SpriteKey::of("particle:" + shape, size, size);
    const std::string text = key.text();
    if (const auto it = textures_.find(text); it != textures_.end()) {
        it->second.lastDrawn = frame_;
        return &it->second;
    }
    return rasteriseAndUpload(text, shape, svg, key, false);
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
    SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &dst, d.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderer::drawSprite(const SpriteDraw& d) {
    if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) {
        return;
    }
    const SpriteKey key = keyFor(d, output_, pendingClear_);
    const SDL_Point own = rasterPixels(d.rasterSize);
    const bool rest = atRest(d) && key.width == own.x && key.height == own.y;
    Texture* texture = sprite(key, warpedFor(key.width, key.height, d.fixed));
    if (!texture) {
        return;
    }
    const auto alpha = static_cast<Uint8>(std::clamp(d.opacity, 0.0f, 1.0f) * 255.0f);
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
    SDL_RenderCopyExF(renderer_, texture->texture, &src, &scaled, d.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderer::drawParticle(const std::string& shape, Vec2 centre, float size, Colour c) {
    if (size <= 0.5f || c.a == 0) {
        return;
    }
    Texture* texture = particleShape(shape, bucket(size));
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
