// The window's frames against the headless screenshots of the same play script.
//
// A play script runs once through the game as the window draws it (the window's own
// screen code on SDL's offscreen video driver, with its art cache, its worker threads and
// the art it makes ready ahead, every frame drawn and presented) and, at each of its
// `screenshot NAME` lines, the window's frame of that moment is read back and set beside
// the headless runner's screenshot of it. A screen passes where nearly all its pixels agree: what the two draw
// differently by design (a scaled picture resampled another way) is a few edge pixels.
// The script runs twice on one art cache: a first start, then a warm one.
//
//   burger_window_frames SCRIPT OUT_DIR [--size WxH] [--platform android|desktop] [--renderer software]
//
// The window's renderer is the one the game's window takes (an accelerated one where there
// is one, else SDL's software renderer); `--renderer software` takes the software one.
//
// Exit code 0 when every screen agrees, 1 when one does not (each such screen's two
// frames are written to OUT_DIR/RUN/NAME-window.png and NAME-headless.png), 2 when the
// script cannot run.
#include "app/GameControllers.hpp"
#include "backend/TaskRunner.hpp"
#include "backend/WrittenFile.hpp"
#include "backend/headless/PlayRunner.hpp"
#include "backend/headless/RecordedGame.hpp"
#include "backend/headless/Screenshot.hpp"
#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/GameScreen.hpp"
#include "backend/sdl/ImageLibrary.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace burger;

// A pixel is apart where a channel differs by more than this; a screen agrees where no
// more than `apartShare` of its pixels are apart.
constexpr int channelTolerance = 40;
constexpr double apartShare = 0.015;

struct Difference {
    long long apart = 0;
    long long pixels = 0;
    SDL_Rect box{0, 0, 0, 0}; // round the pixels that are apart
    double share() const { return pixels ? static_cast<double>(apart) / static_cast<double>(pixels) : 0.0; }
};

// Both RGBA32 and of one size.
Difference compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    d.pixels = static_cast<long long>(a.w) * a.h;
    int left = a.w, top = a.h, right = -1, bottom = -1;
    for (int y = 0; y < a.h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
        const auto* pb = static_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            // The colour channels: a window's own alpha says nothing of what shows.
            bool apart = false;
            for (int c = 0; c < 3; ++c) {
                apart = apart || std::abs(int{pa[x * 4 + c]} - int{pb[x * 4 + c]}) > channelTolerance;
            }
            if (apart) {
                ++d.apart;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (d.apart) d.box = {left, top, right - left + 1, bottom - top + 1};
    return d;
}

void savePng(SDL_Surface* surface, const std::string& path) {
    std::string png;
    if (ImageLibrary::game().savePng(surface, png) != 0) {
        throw GameError("cannot make " + path + ": " + SDL_GetError());
    }
    writeWholeFile(path, png, "the frame");
}

struct Options {
    std::string script;
    std::string out;
    int width = 960;
    int height = 640;
    std::optional<Platform> platform;
    bool software = false;
};

// An SDL window on the offscreen driver with the renderer the game's window takes.
class OffscreenWindow {
public:
    OffscreenWindow(int width, int height, bool software) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw GameError(std::string("no video: ") + SDL_GetError());
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ = SDL_CreateWindow("burger_window_frames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        sdl_ = window_ && !software ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (window_ && !sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!sdl_ || !frame_) {
            throw GameError(std::string("no window renderer: ") + SDL_GetError());
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(sdl_, &info);
        std::printf("window renderer: %s\n", info.name);
    }
    ~OffscreenWindow() {
        if (frame_) SDL_FreeSurface(frame_);
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    SDL_Renderer* renderer() const { return sdl_; }
    // What the renderer has drawn of this frame, before it is presented.
    void readFrame() {
        if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, frame_->pixels, frame_->pitch) != 0) {
            throw GameError(std::string("cannot read the window's frame: ") + SDL_GetError());
        }
    }
    SDL_Surface* frame() const { return frame_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Surface* frame_ = nullptr;
};

// One run of the script, the window's frames set beside the headless screenshots; the
// number of screens that do not agree.
int playOnce(const Options& options, const PlayScript& script, OffscreenWindow& window, const ArtCache& cache,
             const std::string& run) {
    const std::string folder = options.out + "/" + run;
    std::filesystem::create_directories(folder);
    Assets assets(BURGER_ASSET_DIR);
    ControllerRegistry registry;
    registerGameControllers(registry);
    const std::unique_ptr<TaskRunner> tasks = makeTaskRunner(artbudget::rasterWorkers);
    RecordedGame game(assets, registry);
    if (options.platform) game.device.setPlatform(*options.platform);
    Recorder& recorder = game.recorder;
    Engine& engine = game.engine;
    engine.camera().setViewport(options.width, options.height);
    GameScreen screen(window.renderer(), assets, &cache, *tasks);
    // Wired as the window wires it.
    engine.onSceneLoaded = [&](const std::string& name) { screen.sceneLoaded(name); };
    engine.onSceneAhead = [&](const SceneDef& ahead) { screen.prepare(ahead, engine.camera()); };
    engine.onCardAhead = [&](const SceneDef& card) { screen.prepare(card, engine.camera(), true); };
    Screenshot headless(assets);
    int apart = 0;
    PlayRunner runner(engine, recorder, assets, 60.0, std::nullopt);
    runner.afterFrame = [&] { screen.show(engine); };
    runner.onScreenshot = [&](const std::string& name) {
        // The frame drawn once more, as a window whose screen is faster than the game's
        // steps draws it, and read back before it is presented.
        screen.draw(engine);
        window.readFrame();
        screen.present(engine);
        SDL_Surface& drawn = const_cast<SDL_Surface&>(
            headless.draw(engine.scene(), engine.camera(), engine.drawnPulse(), engine.flourishes(), engine.card()));
        const Difference d = compare(*window.frame(), drawn);
        const bool agrees = d.share() <= apartShare;
        std::printf("%s %-14s %6.2f%% of the pixels apart%s", run.c_str(), name.c_str(), d.share() * 100.0,
                    agrees ? "\n" : "");
        if (!agrees) {
            ++apart;
            std::printf(", within %d,%d %dx%d: %s/%s-window.png beside %s-headless.png\n", d.box.x, d.box.y, d.box.w,
                        d.box.h, folder.c_str(), name.c_str(), name.c_str());
            savePng(window.frame(), folder + "/" + name + "-window.png");
            savePng(&drawn, folder + "/" + name + "-headless.png");
        }
    };
    engine.start("scene 1");
    screen.show(engine);
    runner.run(script);
    return apart;
}

std::optional<Options> parse(int argc, char** argv) {
    if (argc < 3) return std::nullopt;
    Options o;
    o.script = argv[1];
    o.out = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--size" && std::sscanf(value.c_str(), "%dx%d", &o.width, &o.height) == 2 && o.width > 0 &&
            o.height > 0) {
            continue;
        }
        if (option == "--platform" && (value == "android" || value == "desktop")) {
            o.platform = value == "android" ? Platform::Android : Platform::Desktop;
            continue;
        }
        if (option == "--renderer" && value == "software") {
            o.software = true;
            continue;
        }
        return std::nullopt;
    }
    return (argc - 3) % 2 == 0 ? std::optional<Options>(o) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: burger_window_frames SCRIPT OUT_DIR [--size WxH] [--platform android|desktop] "
                             "[--renderer software]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        const PlayScript script = PlayScript::load(options->script);
        std::filesystem::remove_all(options->out);
        std::filesystem::create_directories(options->out);
        OffscreenWindow window(options->width, options->height, options->software);
        const ArtCache cache(options->out + "/art-cache");
        int apart = 0;
        for (const char* run : {"first", "warm"}) {
            apart += playOnce(*options, script, window, cache, run);
        }
        if (apart) {
            std::printf("%d screens of the window do not look as the headless screenshots do\n", apart);
            return 1;
        }
        return 0;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", options->script.c_str(), e.what());
        return 2;
    }
}
