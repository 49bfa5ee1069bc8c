/*
 * Rasterises SVGs and encodes PNGs through two SDL_image functions held as pointers. Both calls go
 * through load(), which fills the pointers once, from a shared library or from the linked-in
 * functions, depending on the build. Where that fails, the call fails too.
 */
#include "backend/sdl/ImageLibrary.hpp"

#ifndef BURGER_SDL_IMAGE_LIBRARY
#include <SDL_image.h>
#endif

#include <utility>

namespace burger {

ImageLibrary& ImageLibrary::game() {
#ifdef BURGER_SDL_IMAGE_LIBRARY
    static ImageLibrary library(BURGER_SDL_IMAGE_LIBRARY);
#else
    static ImageLibrary library("");
#endif
    return library;
}

ImageLibrary::ImageLibrary(std::string file) : file_(std::move(file)) {}

bool ImageLibrary::load() {
    // Threads arriving during the first attempt wait for it to end, so the pointers and message
    // can be read below without a lock. A failed attempt is not repeated.
    std::call_once(once_, [this] {
#ifdef BURGER_SDL_IMAGE_LIBRARY
        // Kept loaded for the game's whole run.
        if (void* handle = SDL_LoadObject(file_.c_str())) {
            loadSizedSvg_ = reinterpret_cast<SDL_Surface* (*)(SDL_RWops*, int, int)>(
                SDL_LoadFunction(handle, "IMG_LoadSizedSVG_RW"));
            savePng_ = reinterpret_cast<int (*)(SDL_Surface*, SDL_RWops*, int)>(
                SDL_LoadFunction(handle, "IMG_SavePNG_RW"));
        }
        // Both or neither: testing loadSizedSvg_ alone then answers for savePng_ too.
        if (!loadSizedSvg_ || !savePng_) {
            error_ = "cannot load " + file_ + ": " + SDL_GetError();
            loadSizedSvg_ = nullptr;
            savePng_ = nullptr;
        }
#else
        // Linked in: a build with no shared libraries has every library in the one program.
        loadSizedSvg_ = &IMG_LoadSizedSVG_RW;
        savePng_ = &IMG_SavePNG_RW;
#endif
        loaded_ = loadSizedSvg_ != nullptr;
    });
    if (!loadSizedSvg_) {
        // SDL keeps its error per thread, so the stored message is set again for whichever thread
        // calls.
        SDL_SetError("%s", error_.c_str());
    }
    return loadSizedSvg_ != nullptr;
}

SDL_Surface* ImageLibrary::loadSizedSvg(SDL_RWops* svg, int width, int height) {
    return load() ? loadSizedSvg_(svg, width, height) : nullptr;
}

int ImageLibrary::savePng(SDL_Surface* surface, std::string& png) {
    if (!load()) {
        return -1;
    }
    // A stream that only appends what is written to `png`.
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        return -1;
    }
    out->type = SDL_RWOPS_UNKNOWN;
    out->hidden.unknown.data1 = &png;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Nothing moves: whatever offset is asked for, the position reported is the end, where the
    // next write goes.
    out->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    out->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    png.clear();
    // The 1 has the library close the stream, which frees it through the close above.
    return savePng_(surface, out, 1);
}

} // namespace burger
