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

    // Every frame of a play script, from the first scene's first frame on.
    std::vector<Frame> play(const std::string& scene, const std::string& scriptFile, const std::string& scriptText);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    int width_, height_;
    std::unique_ptr<ArtCache> cache_;
    std::unique_ptr<TaskRunner> tasks_; // after the cache, which its tasks write to
};

} // namespace burger::bench
