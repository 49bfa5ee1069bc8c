#pragma once

#include <SDL.h>

namespace burger {

// Draws a picture scaled and turned in SDL's software renderer by resampling it here,
// bilinearly, into one streaming texture that is then blended in unscaled: the software
// renderer's own smooth turn costs about five times as much (a 500 px burger turned by
// a few degrees, 6 ms a frame).
class SoftwareWarp {
public:
    explicit SoftwareWarp(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SoftwareWarp();
    SoftwareWarp(const SoftwareWarp&) = delete;
    SoftwareWarp& operator=(const SoftwareWarp&) = delete;

    // Draws the left `filled` columns of `picture` (ARGB8888) as the part of `whole`
    // they fill, `whole` being the rectangle the whole picture takes unturned, turned by
    // `degrees` clockwise about its centre, at `alpha`, on a screen of `screen` pixels.
    void draw(const SDL_Surface& picture, int filled, const SDL_FRect& whole, float degrees, Uint8 alpha,
              SDL_Point screen);

    // Draws `src` of `picture` unscaled and unturned with its top-left at `at`.
    void copy(const SDL_Surface& picture, const SDL_Rect& src, SDL_Point at, Uint8 alpha, SDL_Point screen);

    // The pixels of `area` (screen pixels) for that draw, written to `out` (ARGB8888,
    // `pitch` bytes a row): what the draw blends in there. Apart for testing.
    static void resample(const SDL_Surface& picture, int filled, const SDL_FRect& whole, float degrees,
                         const SDL_Rect& area, Uint32* out, int pitch);
    // The screen pixels that draw can touch, within the screen (empty if none).
    static SDL_Rect reach(int filled, int pictureWidth, const SDL_FRect& whole, float degrees, SDL_Point screen);

private:
    // resample unturned: each row of the picture mixed with the next once, then across.
    static void unturnedRows(const SDL_Surface& picture, int filled, const SDL_FRect& whole, const SDL_Rect& area,
                             Uint32* out, int pitch);
    // Whether the streaming texture is there, at least this large.
    bool scratchFor(SDL_Point size);
    // Lets `write(pixels, pitch)` fill the streaming texture's top-left `area` size, then
    // blends that onto `area` of the screen at `alpha`.
    template <class Write>
    void throughScratch(const SDL_Rect& area, Uint8 alpha, Write write);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    SDL_Point scratchSize_{0, 0};
};

} // namespace burger
