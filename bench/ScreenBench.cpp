/*
 * Plays a scripted game through the window's screen code and times each frame. The constructor
 * sets up the SDL window, software renderer, art cache and task runner, which last across calls to
 * play; each call builds its own assets, engine and GameScreen on top of them. Engine callbacks
 * pass scene changes to the screen, and a closure run after each frame draws it, records its time
 * and restarts the clock.
 */
#include "ScreenBench.hpp"

#include "app/GameControllers.hpp"
#include "backend/headless/PlayRunner.hpp"
#include "backend/Memory.hpp"
#include "backend/TaskRunner.hpp"
#include "backend/headless/RecordedGame.hpp"
#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/GameScreen.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include <sys/resource.h>

namespace burger::bench {

ScreenBench::ScreenBench(int width, int height) : width_(width), height_(height) {
    returnLargeBuffers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw GameError(std::string("benchmark: no video: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The software renderer's own cost: its frames go to a plain surface, where SDL would
    // otherwise hand each one on through an OpenGL texture (on this machine, Mesa's
    // software OpenGL, which costs more than the drawing it measures).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("burger_bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window also leaves sdl_ null, so the one check below covers both.
    sdl_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!sdl_) {
        throw GameError(std::string("benchmark: no software renderer: ") + SDL_GetError());
    }
    // Without a user folder cache_ stays null, and play hands GameScreen that null pointer.
    if (const std::string folder = ArtCache::userFolder(); !folder.empty()) {
        cache_ = std::make_unique<ArtCache>(folder);
    }
    tasks_ = makeTaskRunner(artbudget::rasterWorkers);
}

ScreenBench::~ScreenBench() {
    // Members would otherwise be destroyed only after this body, with the renderer and SDL already
    // gone. The cache still exists here for tasks that write to it.
    tasks_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::vector<ScreenBench::Frame> ScreenBench::play(const std::string& scene, const std::string& scriptFile,
                                                  const std::string& scriptText, bool paced) {
    using Clock = std::chrono::steady_clock;
    Assets assets(BURGER_ASSET_DIR);
    ControllerRegistry registry;
    registerGameControllers(registry);
    RecordedGame game(assets, registry);
    Recorder& recorder = game.recorder;
    Engine& engine = game.engine;
    engine.camera().setViewport(width_, height_);
    GameScreen screen(sdl_, assets, cache_.get(), *tasks_);

    std::vector<Frame> frames;
    bool loaded = false;
    // Wired as the window wires it.
    engine.onSceneLoaded = [&](const std::string& name) {
        screen.sceneLoaded(name);
        loaded = true;
    };
    engine.onSceneAhead = [&](const SceneDef& ahead) { screen.prepare(ahead, engine.camera()); };
    // Started before engine.start, so the first frame's time includes it.
    auto begin = Clock::now();
    const auto show = [&] {
        screen.show(engine);
        const auto end = Clock::now();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        frames.push_back({std::chrono::duration<double, std::milli>(end - begin).count(), loaded, engine.scene().name(),
                          usage.ru_maxrss});
        loaded = false;
        if (paced) {
            // A 5 ms frame sleeps about 11.7 ms more; one over 16.667 ms goes straight on. The
            // next deadline counts from the next frame's own start, so lost time is not caught up.
            std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
        }
        begin = std::max(end, Clock::now());
    };
    engine.start(scene);
    // The first frame is shown by hand, since afterFrame is wired only once the runner exists.
    show();
    PlayRunner runner(engine, recorder, assets, 60.0, std::nullopt);
    runner.afterFrame = show;
    runner.run(PlayScript::parse(scriptFile, scriptText));
    return frames;
}

} // namespace burger::bench
