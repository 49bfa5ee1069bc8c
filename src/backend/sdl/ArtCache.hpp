#pragma once

#include <SDL.h>

#include <string>

namespace burger {

// Pictures already rasterised at a given size, kept between runs in the user's own
// folder for the game, so that a start after the first one only reads them back.
// Each file is named by the picture's text and size, so changed art is drawn afresh.
class ArtCache {
public:
    explicit ArtCache(std::string folder) : folder_(std::move(folder)) {}

    // The folder SDL gives the game for its own files, or none.
    static std::string userFolder();

    // The cached picture, or nullptr. The caller owns the surface.
    SDL_Surface* load(const std::string& svg, int width, int height) const;
    void store(const std::string& svg, int width, int height, SDL_Surface* surface) const;

private:
    std::string path(const std::string& svg, int width, int height) const;
    std::string folder_;
};

} // namespace burger
