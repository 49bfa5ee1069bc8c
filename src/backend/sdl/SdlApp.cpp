#include "backend/sdl/SdlApp.hpp"

#include "backend/Memory.hpp"
#include "backend/PresentPacer.hpp"
#include "backend/TaskRunner.hpp"
#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/GameScreen.hpp"
#include "backend/sdl/SdlAudio.hpp"
#include "backend/sdl/SdlDevice.hpp"
#include "backend/sdl/SdlRenderer.hpp"
#include "backend/sdl/WindowHost.hpp"
#include "backend/sdl/WindowLifecycle.hpp"
#include "backend/Trace.hpp"
#include "backend/WrittenFile.hpp"
#include "platform/ChildAdService.hpp"
#include "platform/ReportingAdNetwork.hpp"
#include "platform/Engine.hpp"
#include "platform/FixedStep.hpp"
#include "platform/GameError.hpp"
#include "platform/SceneDrawer.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/UserSettings.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

namespace burger {

namespace {

// A file on the file system is read as every file is; one that is not there may be inside a
// phone's app package, which SDL_RWFromFile also opens (its entries are all plain files).
std::optional<std::string> readThroughSdl(const std::string& path, FileKind kind) {
    if (fileExists(path)) {
        return readBoundedFile(path, kind);
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(rw);
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytesOf(kind)) {
        SDL_RWclose(rw);
        throw FileRefused(path + ": larger than a " + nameOf(kind) + " may be (" +
                          std::to_string(maxBytesOf(kind)) + " bytes)");
    }
    std::string data(static_cast<std::size_t>(size), '\0');
    const std::size_t read = SDL_RWread(rw, data.data(), 1, data.size());
    SDL_RWclose(rw);
    data.resize(read);
    return data;
}

// The path this program was started from, for a command line the player can copy.
std::string thisProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("burger") : self.string();
}

bool foundThroughSdl(const std::string& path) {
    if (fileExists(path)) {
        return true;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
}

class Window {
public:
    Window(const WindowOptions& options, const ControllerRegistry& registry, WindowHost& host)
        : options_(options), registry_(registry), host_(host), assets_(options.launch.assets),
          loader_(assets_, registry_), adNetwork_(host.adLog()) {}

    ~Window() {
        engine_.reset();
        audio_.reset();
        screen_.reset();
        tasks_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    int run() {
        returnLargeBuffers();
        for (const std::string& folder : options_.launch.sceneFolders) {
            assets_.addSceneFolder(folder);
        }
        assets_.setSource(readThroughSdl, foundThroughSdl);
        if (options_.trace) {
            trace_.emplace(*options_.trace, "the trace");
            if (!trace_->opened()) {
                std::fprintf(stderr, "burger: %s: cannot write the trace\n", options_.trace->c_str());
                return 2;
            }
        }
        if (const std::string folder = ArtCache::userFolder(); host_.keepsFiles() && !folder.empty()) {
            cache_ = std::make_unique<ArtCache>(folder);
        }
        tasks_ = makeTaskRunner(artbudget::rasterWorkers);
        // Rasterising the first scene's art is most of the wait for its first frame: it
        // starts now, on other threads, and overlaps opening the window. What the art
        // cache holds is read back at once instead, so that a start whose art is all
        // cached starts no thread before its first frame (see WorkerThreads).
        std::unique_ptr<PreparedArt> art = prepareFirstScene();
        if (!open()) {
            return 1;
        }
        device_ = host_.makeDevice(window_);
        if (options_.launch.platform) {
            device_->setPlatform(*options_.launch.platform);
        }
        audio_ = std::make_unique<SdlAudio>(assets_, host_.hasThreads());
        if (host_.opensSoundAtStart()) {
            audio_->openNow();
        }
        screen_ = std::make_unique<GameScreen>(sdlRenderer_, assets_, cache_.get(), *tasks_);
        if (art) {
            screen_->renderer().usePrepared(options_.launch.scene, std::move(art), true);
        }
        ads_ = std::make_unique<ChildAdService>(adNetwork_, *device_);
        engine_ = std::make_unique<Engine>(std::move(loader_), *device_, *audio_, *ads_);
        settings_ = std::make_unique<UserSettings>(
            options_.launch.userFolder.value_or(settingsFolder()), [this](const std::string& line) { device_->log(line); });
        engine_->services().sound.setOn(settings_->sound());
        engine_->services().sound.onChange = [this](bool on) {
            settings_->setSound(on);
            host_.settingsWritten();
        };
        engine_->services().gate.setOn(options_.launch.parentalGate);
        // A new question every run, as every time the gate shows.
        engine_->services().gate.seed(std::random_device{}());
        ads_->setClock([this] { return engine_->now(); });
        ads_->setFingerDown([this] { return engine_->fingerDown(); });
        ads_->showVideos(options_.launch.adVideos);
        if (options_.launch.demoAds) ads_->showDemoCards(engine_->services().cards);
        // A child mid-game keeps the step they are on rather than losing the game to bad data.
        engine_->onSceneRefused = [](const std::string& scene, const std::string& error) {
            std::fprintf(stderr, "burger: scene '%s' refused, staying where the game is:\n%s\n", scene.c_str(),
                         error.c_str());
        };
        engine_->onSceneLoaded = [this](const std::string& name) {
            screen_->sceneLoaded(name);
            host_.sceneShown(engine_->scene().background);
            if (trace_) {
                writeTraceLine(trace_->stream(), "scene", {{"scene", name}}, engine_->now(), engine_->frameNumber());
            }
        };
        engine_->onHandShown = [this](const HandGesture& gesture) {
            if (trace_) {
                writeTraceLine(trace_->stream(), "hint", handGesture(gesture), engine_->now(), engine_->frameNumber());
            }
        };
        engine_->onSceneAhead = [this](const SceneDef& ahead) { screen_->prepare(ahead, engine_->camera()); };
        engine_->onCardAhead = [this](const SceneDef& card) { screen_->prepare(card, engine_->camera(), true); };
        engine_->start(options_.launch.scene);
        host_.started(*engine_);
        loop();
        return exitCode_;
    }

private:
    // The user folder the art cache is kept in, with the same checks that it is the user's own.
    static std::string settingsFolder() {
        const std::string cache = ArtCache::userFolder();
        return cache.empty() ? cache : std::filesystem::path(cache).parent_path().string();
    }

    // The first scene's sprites at the size they have in a window of the size asked for.
    // Should the window come out another size, they go unused and are drawn as usual.
    std::unique_ptr<PreparedArt> prepareFirstScene() {
        if (!host_.hasThreads()) {
            return nullptr; // none to draw on: the first frame draws its art
        }
        if (options_.fullscreen) {
            return nullptr; // the size is not known before the window opens
        }
        Camera camera;
        camera.setViewport(options_.launch.width, options_.launch.height);
        try {
            const SceneDef& def = loader_.definition(options_.launch.scene);
            return std::make_unique<PreparedArt>(firstFrameSprites(def, camera), def.background,
                                                 SDL_Point{camera.viewportWidth(), camera.viewportHeight()}, assets_,
                                                 cache_.get(), *tasks_, [](const std::string&) { return false; },
                                                 true, PreparedArt::Cached::Now);
        } catch (const GameError&) {
            return nullptr; // the engine reports it when it loads the scene
        }
    }

    bool open() {
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        const bool init = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        // With no display SDL falls back to drawing off screen, where nobody could play:
        // only take that when it is asked for by name (the start-up benchmark does).
        const char* driver = init ? SDL_GetCurrentVideoDriver() : nullptr;
        const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (!init || (invisible && !SDL_getenv("SDL_VIDEODRIVER"))) {
            const std::string program = thisProgram();
            std::fprintf(stderr,
                         "burger: cannot open a window: %s\n"
                         "With no display, play the game headless instead:\n"
                         "  %s --headless --script FILE [--shots DIR]   (see %s --help)\n",
                         init ? "no display found" : SDL_GetError(), program.c_str(), program.c_str());
            return false;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        window_ = SDL_CreateWindow("Burger Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.launch.width,
                                   options_.launch.height, flags);
        if (window_) {
            SDL_SetWindowMinimumSize(window_, 480, 320);
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!sdlRenderer_) {
                sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            }
            // The game's pictures are smoothed where they are scaled; set after the renderer
            // is made, so that the texture SDL may present a software renderer's pixels
            // through is copied pixel for pixel, as cheaply as can be.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        }
        if (!window_ || !sdlRenderer_) {
            std::fprintf(stderr, "burger: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        return true;
    }

    Vec2 mousePixels(int x, int y) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
        return {static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(ww),
                static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(wh)};
    }

    Vec2 fingerPixels(float x, float y) const {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
        return {x * static_cast<float>(ow), y * static_cast<float>(oh)};
    }

    int fingerPointer(SDL_FingerID finger, bool release) {
        auto it = fingers_.find(finger);
        if (it == fingers_.end()) {
            it = fingers_.emplace(finger, nextFinger_++).first;
        }
        const int pointer = it->second;
        if (release) {
            fingers_.erase(it);
        }
        return pointer;
    }

    void handle(const SDL_Event& e) {
        if (lifecycle_.handle(e)) {
            audio_->setPaused(paused());
        }
        switch (e.type) {
        case SDL_QUIT: device_->quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) screen_->dropTextures();
            if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED && pacer_) pacer_->setRefreshRate(refreshRate());
            break;
        case SDL_AUDIODEVICEREMOVED:
            if (e.adevice.iscapture == 0) audio_->deviceRemoved(e.adevice.which);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: screen_->dropTextures(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as mouse events; the finger events below take them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                const Vec2 p = mousePixels(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN) engine_->pointerPress(0, p);
                else engine_->pointerRelease(0, p);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK) != 0) {
                engine_->pointerMove(0, mousePixels(e.motion.x, e.motion.y));
            }
            break;
        case SDL_FINGERDOWN: engine_->pointerPress(fingerPointer(e.tfinger.fingerId, false), fingerPixels(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: engine_->pointerMove(fingerPointer(e.tfinger.fingerId, false), fingerPixels(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: engine_->pointerRelease(fingerPointer(e.tfinger.fingerId, true), fingerPixels(e.tfinger.x, e.tfinger.y)); break;
        default: break;
        }
    }

    void key(const SDL_KeyboardEvent& k) {
        const bool down = k.type == SDL_KEYDOWN;
        if (k.keysym.scancode == SDL_SCANCODE_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK) {
            device_->setBackKeyHeld(down);
        } else if (k.keysym.scancode == SDL_SCANCODE_F11 && down && k.repeat == 0) {
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    // Whether the renderer claims that presenting waits for the screen's refresh.
    bool claimsVsync() const {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }

    // The refresh rate of the display the window is on, 0 where it reports none.
    int refreshRate() const {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    }

    void loop() {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        // Whole steps of 1/60 s, as the headless runner plays, whatever the screen's rate.
        steps_.emplace(frequency);
        if (host_.callsFrames()) {
            host_.callFrames([this] {
                const bool goesOn = tick();
                if (!goesOn) {
                    finish();
                } else if (trace_) {
                    trace_->stream().flush();
                }
                return goesOn;
            });
            return;
        }
        pacer_.emplace(
            frequency, [] { return SDL_GetPerformanceCounter(); },
            [frequency](std::uint64_t ticks) {
                std::this_thread::sleep_for(std::chrono::nanoseconds(ticks * 1'000'000'000 / frequency));
            });
        pacer_->setVsync(claimsVsync());
        pacer_->setRefreshRate(refreshRate());
        while (tick()) {
        }
        finish();
    }

    // One presented frame and the game steps due by then; false once the game is over.
    bool tick() {
        if (done_ || device_->quitRequested()) {
            return false;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            survive([&] { handle(e); });
        }
        if (const bool unseen = host_.unseen(); unseen != unseen_) {
            unseen_ = unseen;
            audio_->setPaused(paused());
        }
        steps_->setFrozen(paused());
        if (paused()) {
            if (!host_.callsFrames()) {
                // In the background: no drawing, and game time stands still.
                SDL_WaitEventTimeout(nullptr, 100);
            }
            return true;
        }
        const Uint64 begin = SDL_GetPerformanceCounter();
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
        engine_->camera().setViewport(ow, oh);
        for (int n = steps_->advance(begin); n > 0 && !done_ && !device_->quitRequested(); --n) {
            survive([&] { engine_->frame(steps_->stepSeconds()); });
            done_ = options_.frames > 0 && engine_->frameNumber() >= options_.frames;
        }
        // Drawn even when no step ran: a screen faster than the steps still shows every frame.
        survive([&] { screen_->show(*engine_); });
        ++presents_;
        survive([&] { audio_->update(); });
        survive([&] { tasks_->betweenFrames(); });
        if (pacer_ && !done_) {
            pacer_->presented();
        }
        return true;
    }

    // Runs one piece of a frame. What it raises (a card whose scene cannot be made, a
    // picture with no texture) leaves that piece out, said once, and the child plays on:
    // the game does not close under them.
    template <class Piece>
    void survive(Piece&& piece) {
        try {
            piece();
        } catch (const std::exception& e) {
            if (raised_.insert(e.what()).second) {
                std::fprintf(stderr, "burger: %s; left out, the game goes on\n", e.what());
            }
        }
    }

    // In the background, or where the player cannot see it: no drawing, and game time stands still.
    bool paused() const { return lifecycle_.paused() || unseen_; }

    void finish() {
        if (!trace_) {
            return;
        }
        // The window's own: how many frames it presented for its steps.
        writeTraceLine(trace_->stream(), "presents", {{"presents", presents_}}, engine_->now(), engine_->frameNumber());
        writeTraceEnd(trace_->stream(), *engine_);
        try {
            trace_->close();
        } catch (const WriteFailed& e) {
            std::fprintf(stderr, "burger: %s\n", e.what());
            exitCode_ = 2;
        }
        trace_.reset();
    }

    const WindowOptions& options_;
    const ControllerRegistry& registry_;
    WindowHost& host_;
    Assets assets_;
    SceneLoader loader_; // handed to the engine, with the first scene already read
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlAudio> audio_;
    ReportingAdNetwork adNetwork_;
    std::unique_ptr<ChildAdService> ads_;
    std::unique_ptr<ArtCache> cache_;
    std::unique_ptr<TaskRunner> tasks_; // after the cache, which its tasks write to
    std::unique_ptr<GameScreen> screen_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UserSettings> settings_;
    std::optional<WrittenFile> trace_;
    int exitCode_ = 0;
    std::map<SDL_FingerID, int> fingers_;
    std::set<std::string> raised_; // what the frames raised, each said once
    int nextFinger_ = 1;
    WindowLifecycle lifecycle_;
    bool done_ = false;
    bool unseen_ = false; // the host says the player cannot see the game
    long long presents_ = 0;
    std::optional<FixedStep> steps_;
    std::optional<PresentPacer> pacer_; // none where the host calls the frames
};

} // namespace

int runWindow(const WindowOptions& options, const ControllerRegistry& registry) {
    std::unique_ptr<WindowHost> host = makeWindowHost();
    auto window = std::make_unique<Window>(options, registry, *host);
    const int code = window->run();
    if (host->callsFrames()) {
        // The host goes on calling frames after main returns: the window stays for good.
        static_cast<void>(window.release());
        static_cast<void>(host.release());
    }
    return code;
}

} // namespace burger
