#pragma once

#include "backend/TaskRunner.hpp"
#include "backend/sdl/PreparedArt.hpp"
#include "backend/sdl/SoftwareWarp.hpp"
#include "backend/sdl/SpriteRaster.hpp"
#include "backend/sdl/TextureStore.hpp"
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
    void sceneChanged(const std::string& scene) { store_.sceneChanged(scene); }
    // Trims as above before the new scene's first frame, which draws `firstFrame` over
    // `clear`: only what that frame does not draw of the earlier scenes' textures.
    void trimBefore(const std::vector<SpriteDraw>& firstFrame, std::optional<Colour> clear);
    // Sprites drawn ahead for `scene`, taken instead of rasterising them when first drawn.
    // `firstFrame`: the art of its first frame, rather than what it hides at first.
    void usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art, bool firstFrame) {
        store_.usePrepared(scene, std::move(art), firstFrame);
    }
    // Whether art for `scene`'s first frame is made ready already; all that is made ready
    // for it is kept then past this scene's first frame.
    bool keepPrepared(const std::string& scene) { return store_.keepPrepared(scene); }
    // Whether what `scene` hides at first is being made ready already.
    bool hasHiddenPrepared(const std::string& scene) const { return store_.hasHiddenPrepared(scene); }
    // Where fresh rasters are written to the cache (in line unless set).
    void useTasks(TaskRunner& tasks) { store_.useTasks(tasks); }
    // Whether the texture of this key is there to draw.
    bool hasTexture(const std::string& key) const { return store_.hasTexture(key); }

    // The pixel size a picture is rasterised at for a drawn size.
    static SDL_Point rasterPixels(Vec2 rasterSize);
    // Whether two draws of one picture put the same pixels on a screen of `screen`: what
    // it shows at rest is copied at whole pixels, and any picture is blended by a whole
    // alpha, so a move or a fade smaller than those leaves it as it was.
    static bool drawsTheSame(const SpriteDraw& a, const SpriteDraw& b, SDL_Point screen);
    // The raster a draw needs on a screen of `screen` pixels: the key of its texture.
    // `clear` is the colour the screen is still to be cleared to, before the first draw.
    static SpriteKey keyFor(const SpriteDraw& draw, SDL_Point screen, const std::optional<Colour>& clear);

    // A picture that cannot be read or drawn is left out of every frame, reported here
    // once (stderr unless set): bad art never stops a child's game.
    void reportMissesTo(std::function<void(const std::string& message)> report) {
        store_.reportMissesTo(std::move(report));
    }

    // Pictures rasterised before are read back from here (the window's renderer only).
    void useCache(const ArtCache* cache) { store_.useCache(cache); }

private:
    using Texture = TextureStore::Texture;
    void drawAtRest(const Texture& texture, const SDL_Rect& src, SDL_Point at, bool blend);
    // `size`: the picture's raster, of which `filled` columns show.
    void drawUniform(const Texture& texture, const SpriteDraw& d, const SDL_Rect* atRest, Uint8 alpha, int filled,
                     SDL_Point size);
    void flushClear();
    // Draws the waiting see-through colour but where `covered` (screen pixels) is about
    // to be drawn over with opaque ones.
    void flushFill(const SDL_Rect& covered);

    SDL_Renderer* renderer_;
    SoftwareWarp warp_;
    TextureStore store_;
    SDL_Point output_{1, 1};
    std::optional<Colour> pendingClear_;
    // A see-through colour at rest (a dim) waits for the next draw, and is not drawn
    // under that draw's opaque pixels (the panel over the dim).
    struct PendingFill {
        SDL_Texture* tile;
        SDL_Rect rect;
    };
    std::optional<PendingFill> pendingFill_;
};

} // namespace burger
