#pragma once

#include <SDL.h>

namespace burger {

// A copy of `src` (texels) over `dst` (screen pixels), turned `degrees` clockwise about
// `pivot` (from dst's top-left), as SDL_RenderCopyExF draws it.
struct TurnedCopy {
    SDL_Rect src;
    SDL_FRect dst;
    double degrees;
    SDL_FPoint pivot;
};

// The same copy cut to the texels whose place can lie on a `screen` of that size (a
// texel's margin kept round them), each drawn where it was: a picture turned or scaled
// far past the screen then costs what the screen shows of it, where SDL's software
// renderer would scale and turn it whole first. False where none of it reaches the screen.
bool clipToScreen(TurnedCopy& copy, SDL_Point screen);

// Draws `copy` of `texture` on a `screen`, cut to what reaches it. Where even a few texels
// cover far more than the screen (a picture magnified thousands of times), it is drawn as
// two textured triangles instead, whose cost is the screen's whatever their size.
void drawTurned(SDL_Renderer* renderer, SDL_Texture* texture, TurnedCopy copy, SDL_Point screen);

} // namespace burger
