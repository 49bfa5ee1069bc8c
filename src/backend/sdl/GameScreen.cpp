#include "backend/sdl/GameScreen.hpp"

#include "platform/Engine.hpp"
#include "platform/SceneDrawer.hpp"

namespace burger {

GameScreen::GameScreen(SDL_Renderer* renderer, const Assets& assets, const ArtCache* cache)
    : sdl_(renderer), renderer_(renderer, assets) {
    renderer_.useCache(cache);
}

void GameScreen::show(const Engine& engine) {
    drawScene(engine.scene(), engine.camera(), renderer_, engine.restingPulse());
    SDL_RenderPresent(sdl_);
}

} // namespace burger
