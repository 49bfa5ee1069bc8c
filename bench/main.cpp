// The game's benchmark: three figures, each measured afresh in this run. It prints and
// asserts nothing; see README.md for what each figure means.
#include "SyntheticScene.hpp"

#include "app/GameControllers.hpp"
#include "backend/headless/Recorder.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "steps/scene2/flourpointer.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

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

// Wall time of one whole process, from spawn to exit; a negative time if it failed.
double processSeconds(const std::vector<const char*>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto begin = Clock::now();
    pid_t pid = 0;
    std::vector<char*> args;
    for (const char* a : argv) args.push_back(const_cast<char*>(a));
    args.push_back(nullptr);
    int status = 0;
    const bool ran = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double seconds = secondsSince(begin);
    posix_spawn_file_actions_destroy(&actions);
    return ran ? seconds : -1;
}

// 2. Process start to first presented frame, the game against a bare SDL program, run
// alternately so that both see the same machine.
void startUp() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<const char*> game{BURGER_EXE, "--frames", "1"};
    const std::vector<const char*> bare{BARE_SDL_EXE};
    constexpr int warmUp = 2, runs = 15;
    std::vector<double> gameTimes, bareTimes;
    for (int i = 0; i < warmUp + runs; ++i) {
        const double g = processSeconds(game);
        const double b = processSeconds(bare);
        if (g < 0 || b < 0) {
            std::printf("start-up: %s failed; no figure\n", g < 0 ? "burger --frames 1" : "bare_sdl");
            return;
        }
        if (i >= warmUp) {
            gameTimes.push_back(g);
            bareTimes.push_back(b);
        }
    }
    const double g = median(gameTimes) * 1000, b = median(bareTimes) * 1000;
    std::printf("start-up to first frame: burger %.1f ms, bare SDL %.1f ms (medians of %d runs each) = %.2fx "
                "(target <= 1.5x)\n",
                g, b, runs, g / b);
}

// 3. The synthetic scene running headless, with a tap each frame so hit tests run.
class SyntheticRun {
public:
    explicit SyntheticRun(int objects) : synthetic_{objects}, text_(synthetic_.json()) {
        bench::registerBenchControllers(headless_.registry);
        headless_.assets.addSceneFolder("memory");
        headless_.assets.setReader([this, disk = Assets(BURGER_ASSET_DIR)](const std::string& path) {
            return path == "memory/synthetic.json" ? std::optional<std::string>(text_) : disk.read(path);
        });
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

} // namespace

int main() {
    simulation();
    startUp();
    frameCost();
    return 0;
}
