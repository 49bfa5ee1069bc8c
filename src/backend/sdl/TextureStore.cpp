#include "backend/sdl/TextureStore.hpp"

#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "platform/Assets.hpp"
#include "platform/GameError.hpp"

#include <algorithm>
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

Uint32 opaqueFormatOf(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 screen = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    // The same pixels as ARGB8888, but for the alpha byte, which an opaque picture does not need.
    return screen == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), software_(isSoftware(renderer)), opaqueFormat_(opaqueFormatOf(renderer)), assets_(assets),
      reportMiss_([](const std::string& message) { std::fprintf(stderr, "burger: %s\n", message.c_str()); }) {}

TextureStore::~TextureStore() { dropTextures(); }

void TextureStore::release(Texture& texture) {
    if (texture.texture) SDL_DestroyTexture(texture.texture);
    if (texture.pixels) SDL_FreeSurface(texture.pixels);
}

void TextureStore::dropTextures() {
    for (auto& [key, texture] : textures_) {
        release(texture);
    }
    textures_.clear();
}

void TextureStore::sceneChanged(const std::string& scene) {
    sceneFirstFrame_ = frame_;
    trimAfterFrame_ = true;
    scene_ = scene;
    std::erase_if(ahead_, [&scene](const auto& entry) { return entry.second == scene; });
    for (Prepared& set : prepared_) {
        set.kept = set.scene == scene;
    }
}

void TextureStore::usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art, bool firstFrame) {
    prepared_.push_back({scene, std::move(art), firstFrame, true});
}

bool TextureStore::keepPrepared(const std::string& scene) {
    bool found = false;
    for (Prepared& set : prepared_) {
        if (set.scene == scene) {
            set.kept = true;
            found = found || set.firstFrame;
        }
    }
    return found;
}

bool TextureStore::hasHiddenPrepared(const std::string& scene) const {
    return std::any_of(prepared_.begin(), prepared_.end(),
                       [&scene](const Prepared& set) { return !set.firstFrame && set.scene == scene; });
}

void TextureStore::trimBefore(std::unordered_set<std::string> firstFrameKeys) {
    firstFrameKeys_ = std::move(firstFrameKeys);
    trimEarlier(firstFrameKeys_, 0);
}

bool TextureStore::isOwn(const std::string& key, const Texture& texture, const std::unordered_set<std::string>& keep) const {
    return texture.lastDrawn >= sceneFirstFrame_ || keep.count(key) != 0 || ahead_.contains(key);
}

std::size_t TextureStore::ownBytes(const std::unordered_set<std::string>& keep) const {
    std::size_t own = 0;
    for (const auto& [key, texture] : textures_) {
        if (isOwn(key, texture, keep)) own += texture.bytes;
    }
    return own;
}

std::size_t TextureStore::roomBytes() const {
    return static_cast<std::size_t>(output_.x) * static_cast<std::size_t>(output_.y) * 4 * artbudget::roomScreens;
}

void TextureStore::trimEarlier(const std::unordered_set<std::string>& keep, std::size_t coming) {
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

void TextureStore::frameDrawn() {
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

bool TextureStore::warpedFor(int w, int h, bool fixed) const {
    // Whatever an animation may scale or turn, in the software renderer, is drawn through
    // the warp; but for what takes a quarter of the screen or more (a flash), which would
    // keep a streaming texture of that size for good.
    return software_ && !fixed && static_cast<long long>(w) * h * 4 < static_cast<long long>(output_.x) * output_.y;
}

void TextureStore::uploadAhead() {
    // Up to about half a screenful a frame, but at least one picture: an upload is mostly
    // a copy into fresh memory (or a read from the cache), a few milliseconds a screen in
    // the software renderer. The next scene's first frame comes first, then what this
    // scene hides at first, so that its showing (a panel, a flash) does not wait on it.
    // What this frame's own draws made counts against it: a frame that opened a panel
    // has had its share.
    // What it hides waits for the scene to have settled, and only what is large of it is
    // read from the cache ahead, while the scene's textures leave room for it: the rest
    // is read at its showing, a small picture in a fraction of a millisecond.
    long long budget = static_cast<long long>(output_.x) * output_.y / artbudget::uploadShareOfScreen - madeThisFrame_;
    for (const Prepared& set : prepared_) {
        const bool nextScene = set.firstFrame && set.scene != scene_;
        const bool hiddenHere = !set.firstFrame && set.scene == scene_ && frame_ >= sceneFirstFrame_ + artbudget::settleFrames;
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
                const bool large = pixels * artbudget::heldShareOfScreen > static_cast<long long>(output_.x) * output_.y;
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

TextureStore::Texture* TextureStore::fromCache(const std::string& text, const SpriteKey& key, bool warped) {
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

TextureStore::Texture* TextureStore::rasteriseAndUpload(const std::string& text, const std::string& name,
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

TextureStore::Texture* TextureStore::upload(const std::string& key, const std::string& name, const Raster& raster,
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
            miss(name, std::string("no texture: ") + SDL_GetError());
            if (tile) SDL_DestroyTexture(tile);
            return nullptr;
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
        miss(name, std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    return &(textures_[key] = Texture{texture, nullptr, raster.pixels, bytes, frame_});
}

const std::string* TextureStore::svgText(const std::string& name) {
    auto text = svgText_.find(name);
    if (text == svgText_.end()) {
        const std::string path = assets_.spritePath(name);
        std::optional<std::string> svg;
        try {
            svg = assets_.read(path, FileKind::Picture);
        } catch (const FileRefused& e) {
            miss(name, e.what());
            return nullptr;
        }
        if (!svg) {
            miss(name, "cannot read " + path);
            return nullptr;
        }
        text = svgText_.emplace(name, std::move(*svg)).first;
    }
    return &text->second;
}

TextureStore::Texture* TextureStore::sprite(const SpriteKey& key, bool warped) {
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

TextureStore::Texture* TextureStore::backgroundInBands(const std::string& text, const SpriteKey& key,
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
        survey.uniformArea = made.uniformArea;
    }
    const std::size_t bytes = static_cast<std::size_t>(key.part.w) * static_cast<std::size_t>(key.part.h) * 4;
    return &(textures_[text] = Texture{texture, nullptr, survey, bytes, frame_});
}

TextureStore::Texture* TextureStore::readIntoTexture(const std::string& text, const SpriteKey& key,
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

void TextureStore::miss(const std::string& name, const std::string& why) {
    if (missing_.insert(name).second) {
        reportMiss_("art '" + name + "': " + why + "; it is left out");
    }
}

TextureStore::Texture* TextureStore::particleShape(const std::string& shape, int size) {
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

} // namespace burger
