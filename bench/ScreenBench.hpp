#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace burger {
class ArtCache;
class GameScreen;
class TaskRunner;
}

namespace burger::bench {

// The game drawn every frame as its window draws it: through the window's own screen
// code, on SDL's offscreen video driver with the software renderer, at a given size.
// The art cache is the one the window uses (the user's folder for the game).
class ScreenBench {
public:
    ScreenBench(int width, int height);
    ~ScreenBench();
    ScreenBench(const ScreenBench&) = delete;
    ScreenBench& operator=(const ScreenBench&) = delete;

    struct Frame {
        double ms;          // the whole frame: the game's step, drawing and presenting
        bool loaded;        // a scene was loaded in this frame's step: it shows that scene first
        std::string scene;  // the scene shown
        long peakKilobytes; // the process's resident peak so far
    };

    // Every frame of a play script, from the first scene's first frame on. `paced`: at
    // most 60 frames a second, as the window plays, a frame done early waiting out the rest
    // of its 1/60 s (not counted in its time), so that what runs beside the frames (art made
    // ready on the workers while a loading screen shows its 2 s) has the time it has in play.
    std::vector<Frame> play(const std::string& scene, const std::string& scriptFile, const std::string& scriptText,
                            bool paced = false);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    int width_, height_;
    std::unique_ptr<ArtCache> cache_;
    std::unique_ptr<TaskRunner> tasks_; // after the cache, which its tasks write to
};

} // namespace burger::bench
