// The game's benchmark: every figure measured afresh in this run, each printed against
// its goal. It asserts nothing; see README.md for what each figure means.
#include "Process.hpp"
#include "ScreenBench.hpp"
#include "SyntheticScene.hpp"

#include "app/GameControllers.hpp"
#include "backend/headless/Recorder.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/ShowingHand.hpp"
#include "steps/scene2/flourpointer.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace burger;

constexpr double frameTime = 1.0 / 60.0;

double secondsSince(Clock::time_point begin) { return std::chrono::duration<double>(Clock::now() - begin).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// An engine with nothing on screen, wired as the headless runner wires it.
struct Headless {
    Assets assets{BURGER_ASSET_DIR};
    ControllerRegistry registry;
    Recorder recorder;
    RecordingDevice device{recorder};
    RecordingAudio audio{recorder};
    RecordingAdService ads{recorder};

    Headless() {
        registerGameControllers(registry);
    }
    std::unique_ptr<Engine> engine() { return std::make_unique<Engine>(assets, registry, device, audio, ads); }
};

// 1. The game's loading screen routing to a stand-in step that is itself a loading
// screen; the route flag is set again at every load, so every pass routes.
void simulation() {
    constexpr int frames = 3600;
    std::vector<double> walls;
    int loads = 0;
    for (int run = 0; run < 5; ++run) {
        Headless headless;
        headless.assets.addSceneFolder(BENCH_SCENES);
        const auto engine = headless.engine();
        loads = 0;
        engine->onSceneLoaded = [&loads](const std::string&) {
            flourpointer::scene2changetoscene3 = true;
            ++loads;
        };
        const auto begin = Clock::now();
        engine->start("loadingscene");
        for (int f = 0; f < frames; ++f) {
            engine->frame(frameTime);
        }
        walls.push_back(secondsSince(begin));
    }
    flourpointer::scene2changetoscene3 = false;
    const double wall = median(walls);
    const double game = frames * frameTime;
    std::printf("simulation: %.0f s of loadingscene (%d scene loads) in %.4f s wall = %.0fx real time (target >= 1000x)\n",
                game, loads, wall, game / wall);
}

constexpr double megabyte = 1e6;
constexpr double frameGoalMs = 1000.0 / 60.0;

const char* verdict(bool met) { return met ? "met" : "missed"; }

// The benchmark's own user folder for the game's programs (XDG_DATA_HOME), so that the
// art cache it fills and empties is its own and never the player's.
std::string benchData;

std::string artCacheFolder() { return benchData + "/LittleKitchen/BurgerKitchen/art-cache"; }

void emptyArtCache() {
    std::error_code ignored;
    std::filesystem::remove_all(artCacheFolder(), ignored);
}

struct StartFigure {
    bool ok = false;
    double gameMs = 0, bareMs = 0, ratio = 0;
};

// 2. Process start to first presented frame against a bare SDL program: rounds of pairs
// run in turns, so that both see the same machine; each round gives the ratio of its
// medians, and the figure is the median round. A first start empties the art cache
// before every run of the game.
StartFigure startRatio(const std::vector<std::string>& game, const std::vector<std::string>& bare, bool firstStart,
                       int rounds) {
    constexpr int pairs = 25;
    std::vector<double> ratios, games, bares;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> g, b;
        for (int i = 0; i < pairs; ++i) {
            if (firstStart) emptyArtCache();
            const bench::ProcessRun gameRun = bench::runProcess(game);
            const bench::ProcessRun bareRun = bench::runProcess(bare);
            if (!gameRun.ok || !bareRun.ok) {
                std::printf("start-up: %s failed; no figure\n", (gameRun.ok ? bare : game)[0].c_str());
                return {};
            }
            g.push_back(gameRun.seconds * 1000);
            b.push_back(bareRun.seconds * 1000);
        }
        games.push_back(median(g));
        bares.push_back(median(b));
        ratios.push_back(games.back() / bares.back());
    }
    return {true, median(games), median(bares), median(ratios)};
}

void startUp() {
    const std::vector<std::string> game{BURGER_EXE, "--frames", "1"};
    const std::vector<std::string> bare{BARE_SDL_EXE};
    // Warm-up pairs: the disk cache, and the art cache of a warm start.
    for (int i = 0; i < 2; ++i) {
        bench::runProcess(game);
        bench::runProcess(bare);
    }
    constexpr int rounds = 3;
    const StartFigure warm = startRatio(game, bare, false, rounds);
    if (warm.ok) {
        std::printf("start-up to the menu's first frame, art cache warm: burger %.1f ms, bare SDL %.1f ms = %.2fx bare "
                    "(median of %d rounds of 25 pairs; goal <= 1.10x: %s)\n",
                    warm.gameMs, warm.bareMs, warm.ratio, rounds, verdict(warm.ratio <= 1.10));
    }
    const StartFigure first = startRatio(game, bare, true, rounds);
    if (first.ok) {
        std::printf("start-up to the menu's first frame, first start (empty art cache): burger %.1f ms, bare SDL %.1f ms "
                    "= %.2fx bare (goal <= 1.20x: %s)\n",
                    first.gameMs, first.bareMs, first.ratio, verdict(first.ratio <= 1.20));
    }
    // The least a first frame with art costs: the bare program drawing one screen-sized
    // texture (through Mesa's software OpenGL, its first textured draw builds its shaders).
    if (const StartFigure floor = startRatio({BARE_SDL_TEXTURE_EXE}, bare, false, 1); floor.ok) {
        std::printf("start-up of the bare program drawing one screen-sized texture: %.1f ms = %.2fx bare (the least a "
                    "first frame with art costs; the warm game is %.2fx that)\n",
                    floor.gameMs, floor.ratio, warm.ok ? warm.gameMs / floor.gameMs : 0.0);
    }
    // What linking each other SDL library costs the bare program's start by itself.
    std::vector<std::pair<const char*, std::string>> linked{{"SDL2_image", BARE_SDL_IMAGE_EXE}};
#ifdef BARE_SDL_MIXER_EXE
    linked.emplace_back("SDL2_mixer", BARE_SDL_MIXER_EXE);
#endif
    for (const auto& [library, exe] : linked) {
        const StartFigure cost = startRatio({exe}, bare, false, 1);
        if (cost.ok) {
            std::printf("start-up of the bare program linked with %s: %.1f ms = %.2fx bare (what the library costs a start)\n",
                        library, cost.gameMs, cost.ratio);
        }
    }
}

// 3. The whole game, one frame after another, drawn at 1920 x 1080 in a process of its
// own (this program run again with --whole-game), so that its peak memory is the game's.
struct GameRun {
    bool ok = false;
    long peakKilobytes = 0;
    std::vector<bench::ScreenBench::Frame> frames;
};

const std::string wholeGameScript = std::string(BURGER_SOURCE_DIR) + "/tests/play/game/whole_run.play";
constexpr int wholeGameWidth = 1920, wholeGameHeight = 1080;

int playWholeGame() {
    try {
        std::ifstream in(wholeGameScript);
        std::stringstream text;
        text << in.rdbuf();
        bench::ScreenBench screen(wholeGameWidth, wholeGameHeight);
        for (const auto& f : screen.play("scene 1", wholeGameScript, text.str(), true)) {
            std::printf("F %.4f %d %ld %s\n", f.ms, f.loaded ? 1 : 0, f.peakKilobytes, f.scene.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "burger_bench --whole-game: %s\n", e.what());
        return 1;
    }
    return 0;
}

GameRun wholeGame() {
    const bench::ProcessRun run =
        bench::runProcess({std::filesystem::read_symlink("/proc/self/exe").string(), "--whole-game"}, true);
    GameRun game{run.ok, run.peakKilobytes, {}};
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        double ms = 0;
        int loaded = 0, used = 0;
        long peak = 0;
        if (std::sscanf(line.c_str(), "F %lf %d %ld %n", &ms, &loaded, &peak, &used) == 3) {
            game.frames.push_back({ms, loaded != 0, line.substr(static_cast<std::size_t>(used)), peak});
        }
    }
    return game;
}

// Frame `k` of a run, as "frame K (<scene>, its frame N)": in the run and in that visit of
// its scene (a scene visited twice, the menu, is told apart by the first).
std::string frameInRun(const std::vector<bench::ScreenBench::Frame>& frames, std::size_t k) {
    std::size_t sceneStart = 0;
    for (std::size_t i = 0; i <= k; ++i) {
        if (frames[i].loaded) sceneStart = i;
    }
    return "frame " + std::to_string(k + 1) + " (" + frames[k].scene + ", its frame " + std::to_string(k - sceneStart + 1) +
           ")";
}

// Where a run's resident peak was reached: the first frame whose peak so far is the run's.
std::string peakReached(const std::vector<bench::ScreenBench::Frame>& frames) {
    long peak = 0;
    for (const auto& f : frames) peak = std::max(peak, f.peakKilobytes);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].peakKilobytes == peak) {
            return frameInRun(frames, i);
        }
    }
    return "after the last frame";
}

bool isStep(const std::string& scene) {
    return scene != "scene 1" && scene != "more game scene" && scene != "loadingscene";
}

// How many of a step's frames count to its change, from its first on: what it shows
// while it settles (hidden things appearing at its start).
constexpr std::size_t settleFrames = 30;

struct StepChange {
    double first = 0;        // the step's first frame
    double worst = 0;        // the worst frame from the loading screen's first to the step's 30th
    double loadingFirst = 0; // the loading screen's first frame
};

// Every step change of a run by the step it goes into, the worst of its passes.
std::map<std::string, StepChange> stepChanges(const std::vector<bench::ScreenBench::Frame>& frames,
                                              std::vector<bool>& inChange) {
    std::map<std::string, StepChange> steps;
    inChange.assign(frames.size(), false);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].loaded || !isStep(frames[i].scene)) continue;
        std::size_t from = i;
        for (std::size_t j = i; j-- > 0 && !(frames[j].loaded && isStep(frames[j].scene));) {
            if (frames[j].loaded && frames[j].scene == "loadingscene") {
                from = j;
                break;
            }
        }
        StepChange change{frames[i].ms, 0, frames[from].ms};
        for (std::size_t k = from; k < std::min(frames.size(), i + settleFrames); ++k) {
            change.worst = std::max(change.worst, frames[k].ms);
            inChange[k] = true;
        }
        StepChange& kept = steps[frames[i].scene];
        kept.first = std::max(kept.first, change.first);
        kept.worst = std::max(kept.worst, change.worst);
        kept.loadingFirst = std::max(kept.loadingFirst, change.loadingFirst);
    }
    return steps;
}

void stepChangesAndMemory() {
    // The game and the bare program alike in SDL's software renderer, drawing to a plain
    // surface (as the benchmark's own screen does), so that both pay the same for it.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    emptyArtCache();
    const GameRun first = wholeGame();
    const GameRun warm = wholeGame();
    if (!first.ok || !warm.ok) {
        std::printf("whole game: burger_bench --whole-game failed; no figures\n");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        return;
    }
    std::vector<bool> firstInChange, warmInChange;
    const auto firstSteps = stepChanges(first.frames, firstInChange);
    const auto warmSteps = stepChanges(warm.frames, warmInChange);
    double worstWarm = 0, worstFirst = 0;
    for (const auto& [scene, w] : warmSteps) {
        const StepChange f = firstSteps.count(scene) ? firstSteps.at(scene) : StepChange{};
        std::printf("step change into %s, 1920 x 1080: its first frame %.1f ms warm, %.1f ms first start; worst frame "
                    "from the loading screen (first %.1f / %.1f ms) to its 30th: %.1f / %.1f ms (goal <= %.1f ms: %s)\n",
                    scene.c_str(), w.first, f.first, w.loadingFirst, f.loadingFirst, w.worst, f.worst, frameGoalMs,
                    verdict(std::max(w.worst, f.worst) <= frameGoalMs));
        worstWarm = std::max(worstWarm, w.worst);
        worstFirst = std::max(worstFirst, f.worst);
    }
    std::printf("worst frame of any step change, 1920 x 1080: %.1f ms warm, %.1f ms first start (goal <= %.1f ms each: "
                "%s)\n",
                worstWarm, worstFirst, frameGoalMs, verdict(std::max(worstWarm, worstFirst) <= frameGoalMs));
    double elsewhere = 0;
    std::size_t worstAt = 0;
    std::vector<double> all;
    for (std::size_t k = 0; k < warm.frames.size(); ++k) {
        all.push_back(warm.frames[k].ms);
        if (!warmInChange[k] && k > 0 && warm.frames[k].ms > elsewhere) {
            elsewhere = warm.frames[k].ms;
            worstAt = k;
        }
    }
    std::printf("whole game warm, 1920 x 1080: %zu frames, median %.2f ms, worst outside the step changes %.1f ms at "
                "%s (one 60 Hz frame %.1f ms: %s)\n",
                warm.frames.size(), median(all), elsewhere, frameInRun(warm.frames, worstAt).c_str(), frameGoalMs,
                verdict(elsewhere <= frameGoalMs));

    const bench::ProcessRun bare = bench::runProcess(
        {BARE_SDL_EXE, std::to_string(wholeGameWidth), std::to_string(wholeGameHeight)});
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    if (!bare.ok) {
        std::printf("peak memory: bare_sdl failed; no figure\n");
        return;
    }
    const double gameMb = static_cast<double>(std::max(first.peakKilobytes, warm.peakKilobytes)) * 1024 / megabyte;
    const double bareMb = static_cast<double>(bare.peakKilobytes) * 1024 / megabyte;
    std::printf("peak memory over a whole game, 1920 x 1080, offscreen: %.1f MB (first start %.1f at %s; warm %.1f at "
                "%s), bare SDL %.1f MB = bare + %.1f MB (goal <= bare + 40 MB: %s)\n",
                gameMb, static_cast<double>(first.peakKilobytes) * 1024 / megabyte, peakReached(first.frames).c_str(),
                static_cast<double>(warm.peakKilobytes) * 1024 / megabyte, peakReached(warm.frames).c_str(), bareMb,
                gameMb - bareMb, verdict(gameMb - bareMb <= 40));
}

// 4. Steady frames: each screen as it stands after its first second, drawn over and over.
void steadyFrames() {
    struct State {
        const char* label;
        const char* scene;
        const char* setup;
    };
    const State states[] = {
        {"menu", "scene 1", ""},
        {"menu with the tile grid", "scene 1", "tap playbutton\nwait 0.5\n"},
        {"cross-promotion screen", "more game scene", ""},
        {"loading screen", "loadingscene", ""},
        {"scene 2", "scene 2", ""},
        {"scene 3", "scene 3", ""},
        {"scene 4", "scene 4", ""},
        {"scene5", "scene5", ""},
        {"scene6", "scene6", ""},
        {"scene7", "scene7", ""},
        {"scene8", "scene8", ""},
        {"scene9", "scene9", ""},
    };
    constexpr double goalMs = frameGoalMs / 4;
    constexpr std::size_t timed = 60;
    bench::ScreenBench screen(wholeGameWidth, wholeGameHeight);
    double worstScene = 0;
    std::string worstLabel;
    for (const State& state : states) {
        const auto frames = screen.play(state.scene, "steady", std::string(state.setup) + "frames 90\n");
        std::vector<double> ms;
        for (std::size_t k = frames.size() - timed; k < frames.size(); ++k) ms.push_back(frames[k].ms);
        const double m = median(ms);
        std::printf("steady frame, software renderer, 1920 x 1080, %s: %.2f ms (median of %zu; worst %.2f ms)\n",
                    state.label, m, timed, *std::max_element(ms.begin(), ms.end()));
        if (m > worstScene) {
            worstScene = m;
            worstLabel = state.label;
        }
    }
    std::printf("steady frame, software renderer, 1920 x 1080, costliest scene (%s): %.2f ms (goal <= %.1f ms in every "
                "scene: %s)\n",
                worstLabel.c_str(), worstScene, goalMs, verdict(worstScene <= goalMs));
}

// 5. Steady play in the window: the game itself on the offscreen driver, for 10 s of
// play on a screen, against the bare loop presenting one screen-sized texture at 60 Hz.
// Both are run for 2 s and for 12 s, and the figures are the differences, so that neither
// start counts; the art cache is warm.
struct PlayFigure {
    bool ok = false;
    long long presents = 0, steps = 0;
    double cpu = 0;
};

constexpr int playWarm = 120, playSteps = 600;

// The presents a window's trace says it made.
long long tracedPresents(const std::string& trace) {
    std::ifstream in(trace);
    long long presents = -1;
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find("\"presents\":"); at != std::string::npos) {
            presents = std::atoll(line.c_str() + at + 11);
        }
    }
    return presents;
}

PlayFigure windowPlay(const std::string& scene) {
    const std::string trace = benchData + "/play.jsonl";
    const auto run = [&](int steps) {
        const bench::ProcessRun r =
            bench::runProcess({BURGER_EXE, "--scene", scene, "--frames", std::to_string(steps), "--trace", trace});
        return std::pair{r, r.ok ? tracedPresents(trace) : -1};
    };
    run(30); // the art cache warm
    const auto [shortRun, shortPresents] = run(playWarm);
    const auto [longRun, longPresents] = run(playWarm + playSteps);
    if (shortPresents < 0 || longPresents < 0) return {};
    return {true, longPresents - shortPresents, playSteps, longRun.cpuSeconds - shortRun.cpuSeconds};
}

PlayFigure barePlay() {
    const auto run = [](int frames) {
        return bench::runProcess({BARE_SDL_LOOP_EXE, "960", "640", std::to_string(frames)});
    };
    const bench::ProcessRun shortRun = run(playWarm), longRun = run(playWarm + playSteps);
    if (!shortRun.ok || !longRun.ok) return {};
    return {true, playSteps, playSteps, longRun.cpuSeconds - shortRun.cpuSeconds};
}

void steadyPlay() {
    struct Screen {
        const char* label;
        const char* scene;
    };
    const Screen screens[] = {{"menu", "scene 1"}, {"scene 2", "scene 2"}, {"scene 3", "scene 3"},
                              {"scene 4", "scene 4"}, {"scene5", "scene5"},   {"scene6", "scene6"},
                              {"scene7", "scene7"}, {"scene8", "scene8"},   {"scene9", "scene9"}};
    struct Driver {
        const char* label;
        const char* renderDriver; // SDL_RENDER_DRIVER, none for the driver's default
    };
    for (const Driver driver : {Driver{"default renderer", nullptr}, Driver{"software renderer", "software"}}) {
        if (driver.renderDriver) setenv("SDL_RENDER_DRIVER", driver.renderDriver, 1);
        // The bare loop before every third screen, so that its figure, the median, sees the
        // machine as the screens do.
        std::vector<double> bares;
        std::vector<PlayFigure> games;
        for (std::size_t k = 0; k < std::size(screens); ++k) {
            if (k % 3 == 0) {
                if (const PlayFigure bare = barePlay(); bare.ok) bares.push_back(bare.cpu);
            }
            games.push_back(windowPlay(screens[k].scene));
        }
        unsetenv("SDL_RENDER_DRIVER");
        if (bares.empty()) {
            std::printf("steady play, %s: bare_sdl_loop failed; no figures\n", driver.label);
            continue;
        }
        const double bare = median(bares);
        std::printf("steady play, offscreen, %s, 960 x 640, bare loop: %.2f CPU s in 10 s (median of %zu runs, "
                    "%.2f to %.2f)\n",
                    driver.label, bare, bares.size(), *std::min_element(bares.begin(), bares.end()),
                    *std::max_element(bares.begin(), bares.end()));
        int presentsMet = 0, cpuMet = 0;
        for (std::size_t k = 0; k < std::size(screens); ++k) {
            const PlayFigure& game = games[k];
            if (!game.ok) {
                std::printf("steady play, %s, %s: burger failed; no figure\n", driver.label, screens[k].label);
                continue;
            }
            const double ratio = game.cpu / bare;
            presentsMet += game.presents <= 620 ? 1 : 0;
            cpuMet += ratio <= 1.5 ? 1 : 0;
            std::printf("steady play, offscreen, %s, 960 x 640, %s: %lld presents in %lld steps (goal <= 620: %s), "
                        "%.2f CPU s = %.2fx the bare loop (goal <= 1.5x: %s)\n",
                        driver.label, screens[k].label, game.presents, game.steps, verdict(game.presents <= 620),
                        game.cpu, ratio, verdict(ratio <= 1.5));
        }
        std::printf("steady play, offscreen, %s: presents met on %d of %zu screens, CPU on %d of %zu\n", driver.label,
                    presentsMet, std::size(screens), cpuMet, std::size(screens));
    }
}

// 6. What a release ships: the stripped executable and the assets folder.
void size() {
    const std::string stripped = benchData + "/burger.stripped";
    const bench::ProcessRun strip = bench::runProcess({"/usr/bin/strip", "-o", stripped, BURGER_EXE});
    std::error_code ec;
    const auto exe = std::filesystem::file_size(stripped, ec);
    if (!strip.ok || ec) {
        std::printf("size: /usr/bin/strip failed; no figure\n");
        return;
    }
    std::uintmax_t assets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BURGER_ASSET_DIR)) {
        if (entry.is_regular_file()) assets += entry.file_size();
    }
    const double total = static_cast<double>(exe + assets) / megabyte;
    std::printf("stripped executable + assets: %.2f MB + %.2f MB = %.2f MB (goal < 2 MB: %s)\n",
                static_cast<double>(exe) / megabyte, static_cast<double>(assets) / megabyte, total,
                verdict(total < 2.0));
}

// 7. The synthetic scene running headless, with a tap each frame so hit tests run.
class SyntheticRun {
public:
    explicit SyntheticRun(int objects) : synthetic_{objects}, text_(synthetic_.json()) {
        bench::registerBenchControllers(headless_.registry);
        headless_.assets.addSceneFolder("memory");
        headless_.assets.setSource(
            [this](const std::string& path, FileKind kind) {
                return path == "memory/synthetic.json" ? std::optional<std::string>(text_) : readBoundedFile(path, kind);
            },
            [](const std::string& path) { return path == "memory/synthetic.json" || fileExists(path); });
        engine_ = headless_.engine();
        engine_->start("synthetic");
    }

    // Wall time of `frames` frames, in microseconds a frame.
    double run(int frames) {
        const auto begin = Clock::now();
        for (int f = 0; f < frames; ++f) {
            const Vec2 screen{static_cast<float>(tap_ * 37 % 960), static_cast<float>(tap_ * 53 % 640)};
            ++tap_;
            engine_->pointerPress(0, screen);
            engine_->pointerRelease(0, screen);
            engine_->frame(frameTime);
        }
        return secondsSince(begin) * 1e6 / frames;
    }

    void print(double micros, long contacts, int frames) {
        Scene& scene = engine_->scene();
        std::printf("engine frame: %d objects, %d colliders (%zu touching, %ld contact calls in %d frames), %zu calls "
                    "pending: %.1f us per frame\n",
                    synthetic_.objects, synthetic_.colliders(), scene.contacts().touching(), contacts, frames,
                    scene.scheduler().pending(), micros);
    }

private:
    bench::SyntheticScene synthetic_;
    std::string text_;
    Headless headless_;
    std::unique_ptr<Engine> engine_;
    long tap_ = 0;
};

void frameCost() {
    constexpr int n = 1000;
    SyntheticRun small(n), large(10 * n);
    small.run(60);
    large.run(60);
    // Batches of the two sizes alternate, so that both see the same machine, and the
    // fastest batch of each counts: it is the one least disturbed by other work on the
    // machine, which slows the large scene (more memory) more than the small one.
    constexpr int batches = 15, perBatch = 60;
    std::vector<double> smallTimes, largeTimes;
    long smallContacts = 0, largeContacts = 0;
    for (int b = 0; b < batches; ++b) {
        long before = bench::contactCalls();
        smallTimes.push_back(small.run(perBatch));
        smallContacts += bench::contactCalls() - before;
        before = bench::contactCalls();
        largeTimes.push_back(large.run(perBatch));
        largeContacts += bench::contactCalls() - before;
    }
    const double smallCost = *std::min_element(smallTimes.begin(), smallTimes.end());
    const double largeCost = *std::min_element(largeTimes.begin(), largeTimes.end());
    small.print(smallCost, smallContacts, batches * perBatch);
    large.print(largeCost, largeContacts, batches * perBatch);
    const double growth = largeCost / smallCost;
    const double bound = 10 * std::log(10.0 * n) / std::log(static_cast<double>(n));
    std::printf("engine frame growth for 10x the counts: %.1fx (n log n bound %.1fx for n = %d: %s)\n", growth, bound, n,
                growth <= bound ? "within" : "exceeded");
}

// 7. What the showing hand does each frame while the game rests: choosing among the
// actions open now, in every scene of the game at its entry.
void handCost() {
    constexpr int calls = 2000;
    double worst = 0;
    std::string worstScene;
    for (const char* name : {"scene 1", "more game scene", "scene 2", "scene 3", "scene 4", "scene5", "scene6",
                             "scene7", "scene8", "scene9"}) {
        Headless headless;
        const auto engine = headless.engine();
        engine->start(name);
        // Past the rest, so the hand shows.
        for (int f = 0; f < 330; ++f) {
            engine->frame(frameTime);
        }
        std::size_t open = 0;
        const auto begin = Clock::now();
        for (int i = 0; i < calls; ++i) {
            open += ShowingHand::choices(engine->scene()).size();
        }
        const double micros = secondsSince(begin) / calls * 1e6;
        std::printf("showing hand: '%s', %zu objects, %zu shown in turn: %.1f us to choose\n", name,
                    engine->scene().objects().size(), open / calls, micros);
        if (micros > worst) {
            worst = micros;
            worstScene = name;
        }
    }
    std::printf("showing hand: at most %.1f us a frame ('%s'), %.2f%% of a 60 fps frame\n", worst,
                worstScene.c_str(), worst / (frameGoalMs * 10.0));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--whole-game") == 0) {
        return playWholeGame();
    }
    char folder[] = "/tmp/burger_bench.XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("burger_bench: a folder of its own");
        return 1;
    }
    benchData = folder;
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Each part by name (`burger_bench steady size`), or all of them in order.
    const std::vector<std::pair<std::string, void (*)()>> parts{
        {"simulation", simulation}, {"startup", startUp}, {"steps", stepChangesAndMemory},
        {"steady", steadyFrames},   {"play", steadyPlay}, {"size", size},
        {"engine", frameCost},      {"hand", handCost}};
    std::vector<std::string> chosen(argv + 1, argv + argc);
    for (const std::string& name : chosen) {
        if (std::none_of(parts.begin(), parts.end(), [&](const auto& part) { return part.first == name; })) {
            std::fprintf(stderr,
                         "burger_bench: no part \"%s\" (simulation, startup, steps, steady, play, size, engine, hand)\n",
                         name.c_str());
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            return 2;
        }
    }
    for (const auto& [name, run] : parts) {
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) run();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
