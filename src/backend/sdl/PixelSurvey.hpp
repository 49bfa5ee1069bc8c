#pragma once

#include <SDL.h>

#include <optional>

namespace burger {

// What a raster's pixels say about the cheapest way to draw it. SDL's software renderer
// blends a picture pixel by pixel several times slower than it copies one, or blends one
// colour over a whole picture by a single alpha.
struct PixelSurvey {
    bool opaque = false;
    // Every pixel the same colour (ARGB8888): the picture may be drawn as that colour alone.
    std::optional<Uint32> uniform;
    // The largest rectangle of opaque pixels, where it is most of the picture (a panel's
    // middle): copied without blending, only the rest blended. Empty where there is none.
    SDL_Rect opaqueCore{0, 0, 0, 0};
};

// Surveys an ARGB8888 surface.
PixelSurvey surveyPixels(const SDL_Surface* argb);

} // namespace burger
