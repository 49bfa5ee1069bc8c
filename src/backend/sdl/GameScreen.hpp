#pragma once

#include "backend/sdl/SdlRenderer.hpp"

#include <SDL.h>

namespace burger {

class ArtCache;
class Assets;
class Engine;

// What a window shows of the game each frame: the running scene drawn through SDL and
// presented. The window and the benchmark draw through it alike.
class GameScreen {
public:
    GameScreen(SDL_Renderer* renderer, const Assets& assets, const ArtCache* cache);

    // Draws the engine's scene as it stands, resting hint included, and presents it.
    void show(const Engine& engine);

    SdlRenderer& renderer() { return renderer_; }

private:
    SDL_Renderer* sdl_;
    SdlRenderer renderer_;
};

} // namespace burger
