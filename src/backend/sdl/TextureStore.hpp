#pragma once

#include "backend/TaskRunner.hpp"
#include "backend/sdl/PixelSurvey.hpp"
#include "backend/sdl/PreparedArt.hpp"
#include "backend/sdl/SpriteRaster.hpp"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace burger {

class Assets;
class ArtCache;

// The textures of the window's art, by raster key: made from art made ready ahead, read
// from the art cache or rasterised at first need, uploaded ahead a little each frame for
// the scene to come, and trimmed to a budget as scenes change (ArtBudget.hpp). The
// renderer's draw path asks it for the texture of each draw; docs/art-pipeline.md
// follows a picture through it.
class TextureStore {
public:
    struct Texture {
        // A see-through picture of one colour is a small tile of that colour, opaque, its
        // alpha given as the draw's; one drawn through the warp has only its pixels.
        SDL_Texture* texture;
        SDL_Surface* pixels;
        PixelSurvey survey;
        std::size_t bytes;
        long long lastDrawn; // frame number
    };

    TextureStore(SDL_Renderer* renderer, const Assets& assets);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The screen the art is drawn on, in pixels: what the budgets are shares of.
    void setScreen(SDL_Point screen) { output_ = screen; }
    // The texture of a raster, made if need be; null for a picture left out (reported once).
    // `warped`: drawn through the warp, so its pixels are kept rather than a texture.
    Texture* sprite(const SpriteKey& key, bool warped);
    // A particle's shape (a built-in one or a picture) at `size` pixels a side.
    Texture* particleShape(const std::string& shape, int size);
    // Whether a picture of w x h pixels on screen is drawn through the warp.
    bool warpedFor(int w, int h, bool fixed) const;
    // Whether the texture of this key is there to draw.
    bool hasTexture(const std::string& key) const { return textures_.count(key) != 0; }

    // After each frame is drawn: trims, and uploads some of what is ready for the scene to
    // come, so that its first frame need not.
    void frameDrawn();
    // Textures are lost with the device (a phone's context reset) or go stale on resize.
    void dropTextures();
    // See SdlRenderer, which passes these on.
    void sceneChanged(const std::string& scene);
    void trimBefore(std::unordered_set<std::string> firstFrameKeys);
    void usePrepared(const std::string& scene, std::unique_ptr<PreparedArt> art, bool firstFrame);
    bool keepPrepared(const std::string& scene);
    bool hasHiddenPrepared(const std::string& scene) const;
    void useTasks(TaskRunner& tasks) { tasks_ = &tasks; }
    void reportMissesTo(std::function<void(const std::string& message)> report) { reportMiss_ = std::move(report); }
    void useCache(const ArtCache* cache) { cache_ = cache; }

private:
    // The raster's surface is freed, unless kept as a warped picture's pixels or `keepSurface`.
    Texture* upload(const std::string& key, const std::string& name, const Raster& raster, bool warped,
                    bool keepSurface = false);
    // Rasterises a picture the textures do not hold (read back from the cache where it is
    // there) and uploads it.
    Texture* rasteriseAndUpload(const std::string& key, const std::string& name, const std::string& svg,
                                const SpriteKey& sprite, bool warped);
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
    const std::string* svgText(const std::string& name);
    void uploadAhead();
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
    long long frame_ = 0;
    long long madeThisFrame_ = 0; // pixels of the textures made this frame
    std::string scene_; // shown now
    // Textures uploaded ahead, by key, with the scene they are for: not trimmed before it shows.
    std::unordered_map<std::string, std::string> ahead_;
    long long sceneFirstFrame_ = 0;
    bool trimAfterFrame_ = false;
};

} // namespace burger
