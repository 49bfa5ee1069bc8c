#pragma once

#include "platform/Renderer.hpp"

#include <SDL.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace burger {

class Assets;
class ArtCache;

// Sprites rasterised ahead of their first draw, on worker threads, so that the work
// overlaps whatever the caller does meanwhile (opening the window, at start-up).
class PreparedArt {
public:
    struct Sprite {
        std::string name;
        std::string svg;
        int width;
        int height;
    };
    PreparedArt(std::vector<Sprite> sprites, const ArtCache* cache);
    // Waits for the workers and frees what nobody took.
    ~PreparedArt();
    PreparedArt(const PreparedArt&) = delete;
    PreparedArt& operator=(const PreparedArt&) = delete;

    // The sprite at this size, waiting for it if it is still being drawn, or nullptr if
    // it was not asked for or could not be drawn. The caller owns the surface.
    SDL_Surface* take(const std::string& name, int width, int height);

private:
    struct Item {
        Sprite sprite;
        std::promise<SDL_Surface*> promise;
        std::future<SDL_Surface*> surface;
        bool taken = false;
    };
    std::vector<Item> items_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::thread> workers_;
};

// Draws through an SDL renderer, the window's or a software one for screenshots. Art is
// SVG, rendered at the size it has on this screen the first time it is drawn at that size.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const Assets& assets);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void clear(Colour background) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawParticle(const std::string& shape, Vec2 centre, float size, Colour colour) override;

    // Textures are lost with the device (a phone's context reset) or go stale on resize.
    void dropTextures();
    // Sprites drawn ahead, taken instead of rasterising them when first drawn at that size.
    void usePrepared(std::unique_ptr<PreparedArt> art) { prepared_ = std::move(art); }

    // The pixel size a picture is rasterised at for a drawn size: the key of its texture.
    static SDL_Point rasterPixels(Vec2 rasterSize);

    // A picture that cannot be read or drawn is left out of every frame, reported here
    // once (stderr unless set): bad art never stops a child's game.
    void reportMissesTo(std::function<void(const std::string& message)> report) { reportMiss_ = std::move(report); }

    // Pictures rasterised before are read back from here (the window's renderer only).
    void useCache(const ArtCache* cache) { cache_ = cache; }

    // The art at this size as a surface, from `cache` when it has it; nullptr, with
    // IMG_GetError set, if it cannot be drawn.
    static SDL_Surface* rasteriseSurface(const std::string& svg, int width, int height, const ArtCache* cache);

private:
    SDL_Texture* rasterise(const std::string& key, const std::string& svg, int width, int height);
    SDL_Texture* texture(const std::string& key, SDL_Surface* surface);
    SDL_Texture* sprite(const std::string& name, int width, int height);
    SDL_Texture* particleShape(const std::string& shape, int size);
    void miss(const std::string& name, const std::string& why);

    SDL_Renderer* renderer_;
    const Assets& assets_;
    const ArtCache* cache_ = nullptr;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<std::string, std::string> svgText_;
    std::unique_ptr<PreparedArt> prepared_;
    std::unordered_set<std::string> missing_;
    std::function<void(const std::string& message)> reportMiss_;
};

} // namespace burger
