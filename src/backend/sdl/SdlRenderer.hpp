#pragma once

#include "backend/TaskRunner.hpp"
#include "backend/sdl/PreparedArt.hpp"
#include "backend/sdl/SpriteRaster.hpp"
#include "platform/Renderer.hpp"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace burger {

class Assets;
class ArtCache;

// Draws through an SDL renderer, the window's or a software one for screenshots. Art is
// SVG, rasterised at the size it has on this screen the first time it is drawn at that
// size. A picture at rest is drawn at whole pixels at its raster's own size, so that no
// frame scales it; an opaque one without blending, and a screen it covers is not
// cleared first. A picture larger than the screen is rasterised only as far as the
// screen shows it.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const Assets& assets);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void clear(Colour background) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawParticle(const std::string& shape, Vec2 centre, float size, Colour colour) override;
    void endFrame() override;

    // Textures are lost with the device (a phone's context reset) or go stale on resize.
    void dropTextures();
    // A new scene is shown from the next frame. What the scenes before it drew and it
    // does not is kept only up to about a screen's worth, the most recently drawn first
    // (the loading screen between steps), and only while the scene's own textures leave
    // room for it under a few screens' worth in all, so memory stays bounded: trimmed
    // after its first frame, and whenever it makes a texture that would go over.
    // What was made ready for other scenes than this one goes.
    void sceneChanged(const std::string& scene);
    // Trims as above before the new scene's first frame, which draws `firstFrame` over
    // `clear`: only what that frame does not draw of the earlier scenes' textures.
    void trimBefore(const std::vector<SpriteDraw>& firstFrame, std::optional<Colour> clear);
    // Sprites drawn ahead for `scene`, taken instead of rasterising them when first drawn.
    void usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art);
    // Where fresh rasters are written to the cache (in line unless set).
    void useTasks(TaskRunner& tasks) { tasks_ = &tasks; }
    // Whether the texture of this key is there to draw.
    bool hasTexture(const std::string& key) const { return textures_.count(key) != 0; }

    // The pixel size a picture is rasterised at for a drawn size.
    static SDL_Point rasterPixels(Vec2 rasterSize);
    // The raster a draw needs on a screen of `screen` pixels: the key of its texture.
    // `clear` is the colour the screen is still to be cleared to, before the first draw.
    static SpriteKey keyFor(const SpriteDraw& draw, SDL_Point screen, const std::optional<Colour>& clear);

    // A picture that cannot be read or drawn is left out of every frame, reported here
    // once (stderr unless set): bad art never stops a child's game.
    void reportMissesTo(std::function<void(const std::string& message)> report) { reportMiss_ = std::move(report); }

    // Pictures rasterised before are read back from here (the window's renderer only).
    void useCache(const ArtCache* cache) { cache_ = cache; }

private:
    struct Texture {
        SDL_Texture* texture; // none for a flat picture, until it is drawn moved or scaled
        SDL_Texture* band;    // a flat picture's colour, a few rows of it, laid band after band
        bool opaque;
        std::size_t bytes;
        long long lastDrawn; // frame number
        std::optional<Flat> flat;
    };
    static constexpr int bandRows = 32;
    SDL_Texture* textureOf(SDL_Surface* s, bool opaque, const std::string& name);
    SDL_Texture* bandOf(const Raster& raster, const std::string& name, std::size_t& bytes);
    void destroy(Texture& texture);
    Texture* upload(const std::string& key, const std::string& name, const Raster& raster);
    Texture* sprite(const SpriteKey& key);
    Texture* particleShape(const std::string& shape, int size);
    const std::string* svgText(const std::string& name);
    void flushClear();
    // A flat picture at rest, its part shown at `shown` on the screen.
    void tile(const Texture& flat, const SDL_Rect& shown);
    bool textureOfFlat(Texture& flat, const SpriteKey& key, Uint8 alpha, bool blend);
    // Drops textures of earlier scenes but those named in `keep` down to the budget, with
    // room made for `coming` bytes more.
    void trimEarlier(const std::unordered_set<std::string>& keep, std::size_t coming);
    void miss(const std::string& name, const std::string& why);

    SDL_Renderer* renderer_;
    // Opaque art is kept in the window's own pixel format, so drawing it is a plain copy.
    Uint32 opaqueFormat_;
    const Assets& assets_;
    const ArtCache* cache_ = nullptr;
    InlineTasks inLine_;
    TaskRunner* tasks_ = &inLine_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, std::string> svgText_;
    std::vector<std::pair<std::string, std::unique_ptr<PreparedArt>>> prepared_; // by scene
    std::unordered_set<std::string> missing_;
    std::unordered_set<std::string> firstFrameKeys_; // of the new scene, until its first frame is drawn
    std::function<void(const std::string& message)> reportMiss_;
    SDL_Point output_{1, 1};
    std::optional<Colour> pendingClear_;
    long long frame_ = 0;
    long long sceneFirstFrame_ = 0;
    bool trimAfterFrame_ = false;
};

} // namespace burger
