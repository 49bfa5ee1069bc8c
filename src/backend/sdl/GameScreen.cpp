#include "backend/sdl/GameScreen.hpp"

#include "backend/Memory.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDrawer.hpp"
#include "platform/SceneLoader.hpp"

#include <algorithm>
#include <utility>

namespace burger {

GameScreen::GameScreen(SDL_Renderer* renderer, const Assets& assets, const ArtCache* cache, TaskRunner& tasks)
    : sdl_(renderer), assets_(assets), cache_(cache), tasks_(tasks), renderer_(renderer, assets),
      kept_(renderer, renderer_, KeptFrame::keepingFor(renderer)) {
    renderer_.useCache(cache);
    renderer_.useTasks(tasks);
}

void GameScreen::draw(const Engine& engine) {
    if (shownOfScene_ == 0) {
        renderer_.trimBefore(firstFrameSprites(engine.sceneDefinition(), engine.camera()),
                             engine.sceneDefinition().background);
    }
    drawScene(engine.scene(), engine.camera(), kept_, engine.drawnPulse(), engine.flourishes());
    if (const Scene* card = engine.card()) {
        drawCard(*card, engine.camera(), kept_);
    }
    kept_.finish();
}

void GameScreen::present(const Engine& engine) {
    SDL_RenderPresent(sdl_);
    // From the second frame on: a game that quits after its first does not wait for it.
    if (++shownOfScene_ == 2) {
        // What a tap here shows first (a panel, a card), then the scenes to come: a scene
        // change is a few taps away, and its first frame waits only for what is left.
        if (!renderer_.hasHiddenPrepared(engine.sceneDefinition().name)) {
            prepare(engine.sceneDefinition(), hiddenSprites(engine.sceneDefinition(), engine.camera()), std::nullopt,
                    engine.camera(), false);
        }
        std::stable_partition(ahead_.begin(), ahead_.end(), [](const auto& ahead) { return ahead.second; });
        for (const auto& [ahead, card] : std::exchange(ahead_, {})) {
            prepareAhead(*ahead, engine.camera(), card);
        }
    }
}

void GameScreen::dropTextures() {
    kept_.drop();
    renderer_.dropTextures();
}

void GameScreen::sceneLoaded(const std::string& scene) {
    renderer_.sceneChanged(scene);
    returnFreedMemory();
    shownOfScene_ = 0;
    ahead_.clear();
}

void GameScreen::prepare(const SceneDef& def, const Camera& camera, bool card) {
    if (renderer_.keepPrepared(def.name)) {
        return;
    }
    if (shownOfScene_ < 2) {
        ahead_.emplace_back(&def, card);
        return;
    }
    prepareAhead(def, camera, card);
}

void GameScreen::prepareAhead(const SceneDef& def, const Camera& camera, bool card) {
    // A card's art is made as what a scene hides: into the cache where there is one, read
    // at its showing, not uploaded ahead beside the scene's own and the next scene's.
    prepare(def, firstFrameSprites(def, camera), card ? std::nullopt : std::optional<Colour>(def.background), camera,
            !card);
    // With a cache, what it hides at first is rasterised into it as well, after its first
    // frame's art and holding nothing: a fridge opened at once then opens without waiting.
    if (cache_) {
        prepare(def, hiddenSprites(def, camera), std::nullopt, camera, false);
    }
}

void GameScreen::prepare(const SceneDef& def, const std::vector<SpriteDraw>& draws, std::optional<Colour> clear,
                         const Camera& camera, bool firstFrame) {
    renderer_.usePrepared(def.name, std::make_unique<PreparedArt>(
                                        draws, clear, SDL_Point{camera.viewportWidth(), camera.viewportHeight()},
                                        assets_, cache_, tasks_,
                                        [this](const std::string& key) { return renderer_.hasTexture(key); },
                                        firstFrame),
                          firstFrame);
}

} // namespace burger
