#pragma once

#include "backend/sdl/KeptFrame.hpp"
#include "backend/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

namespace burger {

class ArtCache;
class Assets;
class Camera;
class Engine;
struct SceneDef;
class TaskRunner;

// What a window shows of the game each frame: the running scene drawn through SDL and
// presented, and the next scene's art made ready on `tasks` while the current one shows.
// The window and the benchmark draw through it alike.
class GameScreen {
public:
    GameScreen(SDL_Renderer* renderer, const Assets& assets, const ArtCache* cache, TaskRunner& tasks);

    // Draws the engine's scene as it stands, resting hint included, and presents it:
    // redrawn where it changed since the frame before (see KeptFrame).
    void show(const Engine& engine) {
        draw(engine);
        present(engine);
    }
    // The two halves of show: the frame can be read back from the renderer between them.
    void draw(const Engine& engine);
    void present(const Engine& engine);
    // Textures are lost with the device (a phone's context reset) or go stale on resize,
    // and the frame shown with them.
    void dropTextures();
    // Starts rasterising what a scene made from `def` shows in its first frame, at the
    // size it has through `camera`, but what is drawn already or being made: from the
    // current scene's second frame on, so that its own first frame does not share the
    // workers with it (nor a game that quits after its first frame wait for it). A `card`
    // is drawn over the scene, not on the screen cleared to its background.
    void prepare(const SceneDef& def, const Camera& camera, bool card = false);
    // The engine loaded a scene: it is drawn from the next frame. Once its first frame
    // is shown, the art of what it hides at first is made ready too, unless it was with
    // the scene's first frame's, ahead of it.
    void sceneLoaded(const std::string& scene);

    SdlRenderer& renderer() { return renderer_; }

private:
    void prepare(const SceneDef& def, const std::vector<SpriteDraw>& draws, std::optional<Colour> clear,
                 const Camera& camera, bool firstFrame);
    // The art of the scene to come: its first frame's, and into the cache what it hides.
    void prepareAhead(const SceneDef& def, const Camera& camera, bool card);

    SDL_Renderer* sdl_;
    const Assets& assets_;
    const ArtCache* cache_;
    TaskRunner& tasks_;
    SdlRenderer renderer_;
    KeptFrame kept_;
    int shownOfScene_ = 0; // frames shown since the scene was loaded
    // Named ahead before the scene's second frame (the loader keeps them), and whether each is a card.
    std::vector<std::pair<const SceneDef*, bool>> ahead_;
};

} // namespace burger
