/*
 * Resolves two picture functions once and forwards calls to them. Both forwarding methods go
 * through load(), where the first thread fills the pointers while others wait. Afterwards the
 * pointers and error text are only read, so threads share them without a lock.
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
    // A failed attempt uses up the flag too: later calls fail without trying again.
    std::call_once(once_, [this] {
#ifdef BURGER_SDL_IMAGE_LIBRARY
        // Kept loaded for the game's whole run.
        if (void* handle = SDL_LoadObject(file_.c_str())) {
            loadSizedSvg_ = reinterpret_cast<SDL_Surface* (*)(SDL_RWops*, int, int)>(
                SDL_LoadFunction(handle, "IMG_LoadSizedSVG_RW"));
            savePng_ = reinterpret_cast<int (*)(SDL_Surface*, const char*)>(SDL_LoadFunction(handle, "IMG_SavePNG"));
        }
        // Both or neither: with one function missing both become null, so testing loadSizedSvg_
        // alone answers for savePng_ too.
        if (!loadSizedSvg_ || !savePng_) {
            error_ = "cannot load " + file_ + ": " + SDL_GetError();
            loadSizedSvg_ = nullptr;
            savePng_ = nullptr;
        }
#else
        // Linked in: the browser's build has every library in the one program.
        loadSizedSvg_ = &IMG_LoadSizedSVG_RW;
        savePng_ = &IMG_SavePNG;
#endif
        // Atomic, as loaded() reads it without passing through once_.
        loaded_ = loadSizedSvg_ != nullptr;
    });
    if (!loadSizedSvg_) {
        // SDL keeps its error per thread, so each failing call sets the stored text again for its
        // own caller.
        SDL_SetError("%s", error_.c_str());
    }
    return loadSizedSvg_ != nullptr;
}

SDL_Surface* ImageLibrary::loadSizedSvg(SDL_RWops* svg, int width, int height) {
    return load() ? loadSizedSvg_(svg, width, height) : nullptr;
}

int ImageLibrary::savePng(SDL_Surface* surface, const char* file) { return load() ? savePng_(surface, file) : -1; }

} // namespace burger
