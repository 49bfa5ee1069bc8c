#pragma once

#include "platform/Renderer.hpp"

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace burger {

class Assets;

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

private:
    SDL_Texture* rasterise(const std::string& key, const std::string& svg, int width, int height);
    SDL_Texture* sprite(const std::string& name, int width, int height);
    SDL_Texture* particleShape(const std::string& shape, int size);

    SDL_Renderer* renderer_;
    const Assets& assets_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<std::string, std::string> svgText_;
};

} // namespace burger
