#include "backend/sdl/GameScreen.hpp"

#include "platform/Engine.hpp"
#include "platform/SceneDrawer.hpp"

namespace burger {

GameScreen::GameScreen(SDL_Renderer* renderer, const Assets& assets, const ArtCache* cache, TaskRunner& tasks)
    : sdl_(renderer), assets_(assets), cache_(cache), tasks_(tasks), renderer_(renderer, assets) {
    renderer_.useCache(cache);
    renderer_.useTasks(tasks);
}

void GameScreen::show(const Engine& engine) {
    drawScene(engine.scene(), engine.camera(), renderer_, engine.restingPulse());
    SDL_RenderPresent(sdl_);
}

void GameScreen::prepare(const SceneDef& def, const Camera& camera) {
    renderer_.usePrepared(std::make_unique<PreparedArt>(
        firstFrameSprites(def, camera), def.background, SDL_Point{camera.viewportWidth(), camera.viewportHeight()}, assets_, cache_,
        tasks_, [this](const std::string& key) { return renderer_.hasTexture(key); }));
}

} // namespace burger
