#pragma once

#include "backend/TaskRunner.hpp"
#include "backend/sdl/PreparedArt.hpp"
#include "backend/sdl/SoftwareWarp.hpp"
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
// screen shows it. A picture of one see-through colour is drawn as that colour, the
// opaque middle of a panel without blending; in SDL's software renderer a scaled or
// turned picture is resampled here (see SoftwareWarp).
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
    void flush() override;

    // Textures are lost with the device (a phone's context reset) or go stale on resize.
    void dropTextures();
    // A new scene is shown from the next frame. What the scenes before it drew and it
    // does not is kept only up to about a screen's worth, the most recently drawn first
    // (the loading screen between steps), and only while the scene's own textures leave
    // room for it under a few screens' worth in all, so memory stays bounded: trimmed
    // after its first frame, and whenever it makes a texture that would go over.
    // What was made ready for other scenes than this one goes after its first frame,
    // unless it asks for it again by then.
    void sceneChanged(const std::string& scene);
    // Trims as above before the new scene's first frame, which draws `firstFrame` over
    // `clear`: only what that frame does not draw of the earlier scenes' textures.
    void trimBefore(const std::vector<SpriteDraw>& firstFrame, std::optional<Colour> clear);
    // Sprites drawn ahead for `scene`, taken instead of rasterising them when first drawn.
    // `firstFrame`: the art of its first frame, rather than what it hides at first.
    void usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art, bool firstFrame);
    // Whether art for `scene`'s first frame is made ready already; all that is made ready
    // for it is kept then past this scene's first frame.
    bool keepPrepared(const std::string& scene);
    // Whether what `scene` hides at first is being made ready already.
    bool hasHiddenPrepared(const std::string& scene) const;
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
        // A see-through picture of one colour is a small tile of that colour, opaque, its
        // alpha given as the draw's; one drawn through the warp has only its pixels.
        SDL_Texture* texture;
        SDL_Surface* pixels;
        PixelSurvey survey;
        std::size_t bytes;
        long long lastDrawn; // frame number
    };
    // `warped`: drawn through the warp, so its pixels are kept rather than a texture.
    // The raster's surface is freed, unless kept as those pixels or `keepSurface`.
    Texture* upload(const std::string& key, const std::string& name, const Raster& raster, bool warped,
                    bool keepSurface = false);
    // Rasterises a picture the textures do not hold (read back from the cache where it is
    // there) and uploads it.
    Texture* rasteriseAndUpload(const std::string& key, const std::string& name, const std::string& svg,
                                const SpriteKey& sprite, bool warped);
    Texture* sprite(const SpriteKey& key, bool warped);
    // The cached raster read straight into a texture's own pixels, in the software renderer,
    // so that no screenful is held beside it; null where the cache does not hold it.
    Texture* readIntoTexture(const std::string& key, const SpriteKey& sprite, const std::string& svg);
    // A background laid over the clear rasterised a band at a time into its texture and
    // its cache entry, so that no screenful is held beside the texture (the software
    // renderer); null where it cannot be cut in bands.
    Texture* backgroundInBands(const std::string& key, const SpriteKey& sprite, const std::string& svg);
    // The texture of a picture the cache holds, read from there; null where it does not.
    Texture* fromCache(const std::string& key, const SpriteKey& sprite, bool warped);
    static void release(Texture& texture);
    void drawAtRest(const Texture& texture, const SDL_Rect& src, SDL_Point at, bool blend);
    // `size`: the picture's raster, of which `filled` columns show.
    void drawUniform(const Texture& texture, const SpriteDraw& d, const SDL_Rect* atRest, Uint8 alpha, int filled,
                     SDL_Point size);
    Texture* particleShape(const std::string& shape, int size);
    const std::string* svgText(const std::string& name);
    void flushClear();
    // Uploads some of what is ready for the scene to come, so that its first frame need not.
    void uploadAhead();
    // Whether a picture of w x h pixels on screen is drawn through the warp.
    bool warpedFor(int w, int h, bool fixed) const;
    // Draws the waiting see-through colour but where `covered` (screen pixels) is about
    // to be drawn over with opaque ones.
    void flushFill(const SDL_Rect& covered);
    // Drops textures of earlier scenes but those named in `keep` down to the budget, with
    // room made for `coming` bytes more.
    void trimEarlier(const std::unordered_set<std::string>& keep, std::size_t coming);
    // Whether a texture is the scene's own (drawn since it showed, kept for its first frame
    // or uploaded for the scene to come), the bytes of all such, and the room for textures:
    // a few screens' worth.
    bool isOwn(const std::string& key, const Texture& texture, const std::unordered_set<std::string>& keep) const;
    std::size_t ownBytes(const std::unordered_set<std::string>& keep) const;
    std::size_t roomBytes() const;

    void miss(const std::string& name, const std::string& why);

    SDL_Renderer* renderer_;
    // SDL's own software renderer, which scales and turns pictures slowly.
    bool software_;
    SoftwareWarp warp_;
    // Opaque art is kept in the window's own pixel format, so drawing it is a plain copy.
    Uint32 opaqueFormat_;
    const Assets& assets_;
    const ArtCache* cache_ = nullptr;
    InlineTasks inLine_;
    TaskRunner* tasks_ = &inLine_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, std::string> svgText_;
    struct Prepared {
        std::string scene;
        std::unique_ptr<PreparedArt> art;
        bool firstFrame; // the scene's first frame, not art it hides at first
        bool kept;       // asked for from the scene shown now
    };
    std::vector<Prepared> prepared_;
    std::unordered_set<std::string> missing_;
    std::unordered_set<std::string> firstFrameKeys_; // of the new scene, until its first frame is drawn
    std::function<void(const std::string& message)> reportMiss_;
    SDL_Point output_{1, 1};
    std::optional<Colour> pendingClear_;
    // A see-through colour at rest (a dim) waits for the next draw, and is not drawn
    // under that draw's opaque pixels (the panel over the dim).
    struct PendingFill {
        SDL_Texture* tile;
        SDL_Rect rect;
    };
    std::optional<PendingFill> pendingFill_;
    long long frame_ = 0;
    long long madeThisFrame_ = 0; // pixels of the textures made this frame
    std::string scene_; // shown now
    // Textures uploaded ahead, by key, with the scene they are for: not trimmed before it shows.
    std::unordered_map<std::string, std::string> ahead_;
    long long sceneFirstFrame_ = 0;
    bool trimAfterFrame_ = false;
};

} // namespace burger
