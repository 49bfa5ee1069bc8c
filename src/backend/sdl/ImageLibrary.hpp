#pragma once

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <string>

namespace burger {

// SDL2_image's two functions the game uses. On the desktop the library (and the image
// format libraries it brings) is loaded at the first picture rasterised or screenshot
// written, not at start: a start whose art is all in the art cache never needs it.
// Where it cannot be loaded, each call fails with SDL_GetError saying why.
class ImageLibrary {
public:
    // The game's: SDL2_image as built with (loaded by name, or linked in where the build has no shared library).
    static ImageLibrary& game();
    // The library in `file`, loaded at the first call.
    explicit ImageLibrary(std::string file);

    // IMG_LoadSizedSVG_RW: the picture rasterised at width x height, or null.
    SDL_Surface* loadSizedSvg(SDL_RWops* svg, int width, int height);
    // IMG_SavePNG_RW into `png`: 0 once encoded, else negative. The caller writes it out,
    // so that a write that fails is seen (the library's own file writes do not say).
    int savePng(SDL_Surface* surface, std::string& png);
    // Whether a call has loaded it so far.
    bool loaded() const { return loaded_; }

private:
    bool load(); // at most once, by whichever thread comes first; false if it cannot be

    std::string file_;
    std::once_flag once_;
    std::atomic<bool> loaded_{false};
    SDL_Surface* (*loadSizedSvg_)(SDL_RWops*, int, int) = nullptr;
    int (*savePng_)(SDL_Surface*, SDL_RWops*, int) = nullptr;
    std::string error_;
};

} // namespace burger
