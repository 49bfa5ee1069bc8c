#pragma once

#include <cstddef>

namespace burger::artbudget {

// What the window spends on art, in memory and in time per frame: every threshold of the
// art pipeline in one place. Each was chosen from a figure of the benchmark
// (bench/README.md); docs/art-pipeline.md follows a picture through them.

// A picture of a scene's first frame made ready ahead is held as a raster only up to an
// eighth of the screen; a larger one is written to the art cache and read from there into
// its texture. From the whole game's peak memory at 1080p: bare + 38.8 MB with it, about
// 9 MB more when every first-frame picture was held.
inline constexpr long long heldShareOfScreen = 8; // 1/8 of the screen's pixels

// Without an art cache, art made ready ahead that covers more than half the screen is held
// only for a first frame, where it is drawn at once; there is nowhere else to keep it.
inline constexpr long long heldShareWithoutCache = 2; // 1/2

// Pixels uploaded ahead in a frame: about half a screenful, at least one picture. From the
// worst frame of a step change: 10.6 ms warm and 12.1 ms on a first start, within one 60 Hz
// frame; whole screenfuls a frame passed it.
inline constexpr long long uploadShareOfScreen = 2; // 1/2 of the screen's pixels a frame

// Room for a scene's own textures, in screenfuls: earlier scenes' textures are trimmed past
// it, and what a scene hides at first is uploaded ahead only while its own leave room. From
// the peak memory (a fourth screenful raised it) and the photo's worst frame when its flash
// was a screenful (33 ms read at its showing, 12 ms uploaded ahead).
inline constexpr std::size_t roomScreens = 3;

// Frames a scene settles before what it hides at first is uploaded ahead: half a second, so
// that its first frames, where the child's first tap lands, upload only the next scene's art.
inline constexpr long long settleFrames = 30;

// Pixels of one band when a large picture is rasterised a band of rows at a time straight
// into its cache entry: about a megabyte (2^18 pixels of 4 bytes). From the first start's
// peak memory: 5 to 8 MB less than rasterising the whole picture at once. On the page, a
// band is also the piece of work after a frame: 10 to 15 ms at a phone's 3x in headless
// Chromium, where a whole full-screen picture took 45 to 165 ms.
inline constexpr int bandPixels = 1 << 18;

// Worker threads that rasterise: each more held one more picture being made at once, and
// two make a step's art well within its 2 s loading screen (the step's first frame at
// 1.1 to 2.3 ms, its art all made).
inline constexpr unsigned rasterWorkers = 2;

} // namespace burger::artbudget
