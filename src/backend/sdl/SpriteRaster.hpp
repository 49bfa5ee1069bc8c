#pragma once

#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/PixelSurvey.hpp"
#include "platform/ParticleSystem.hpp"

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace burger {

class TaskRunner;

// Which raster of a picture a draw needs: the whole picture's size on screen, and the
// part of it that is rasterised, in its pixels (all of it but where the screen cannot
// show the rest: a background wider than the screen).
struct SpriteKey {
    std::string name;
    int width = 0;
    int height = 0;
    SDL_Rect part{0, 0, 0, 0};
    // The colour the screen is cleared to, laid under a picture that covers the screen
    // as the first thing drawn: it then draws opaque, over no clear at all.
    std::optional<Colour> under;

    // All of a picture of w x h pixels.
    static SpriteKey of(std::string name, int w, int h) { return {std::move(name), w, h, {0, 0, w, h}, std::nullopt}; }

    bool whole() const { return part.x == 0 && part.y == 0 && part.w == width && part.h == height; }
    // The key of its texture.
    std::string text() const;
};

// A picture rasterised, in the texture format the renderer draws fastest (ARGB8888),
// with what its pixels say about drawing it (all opaque: drawn without blending).
struct Raster {
    SDL_Surface* surface = nullptr; // the holder frees it
    PixelSurvey pixels;
};

// The largest side of any raster: the art cache's.
constexpr int maxRasterSide = ArtCache::maxSide;

// The raster a picture drawn scaled from it (turned, mirrored, moving, growing, off the
// screen, or larger than a raster may be) is made at, for `drawn` pixels on a `screen`:
// no larger than the screen, which cannot show more of it at once, nor than
// maxRasterSide; its shape kept, each side at least a pixel.
SDL_Point fittedRaster(SDL_Point drawn, SDL_Point screen);

// The largest side of the tile a see-through picture of one colour is drawn from.
constexpr int uniformTileSide = 256;

// `raster` as it is best held until drawn: a see-through picture of one colour as no more
// than a tile of it.
Raster heldForm(Raster raster);

// The SVG text of `key`'s part of a picture alone, its root's viewBox narrowed to it, or
// none where the root does not say its size as plain numbers.
std::optional<std::string> partOfSvg(const std::string& svg, const SpriteKey& key);

// Rasterises `key` of the picture `svg`, read back from `cache` where it has it; what is
// rasterised afresh is written to the cache there and then (a worker thread's own job).
// A null surface, with SDL_GetError saying why, when it cannot be drawn. One picture of a
// megapixel or more is rasterised at a time, so that workers side by side do not hold
// several screenfuls at once.
Raster rasteriseSprite(const std::string& svg, const SpriteKey& key, const ArtCache* cache);

// Where a raster goes in the art cache.
struct CacheEntry {
    std::string name; // everything that made the raster what it is
    int width = 0;
    int height = 0;
};

// As rasteriseSprite, but what is rasterised afresh is left for the caller to write:
// `unwritten` says where, and writeAside writes it once drawn from.
struct Rasterised {
    Raster raster;
    std::optional<CacheEntry> unwritten;
};
Rasterised rasteriseUnwritten(const std::string& svg, const SpriteKey& key, const ArtCache* cache);

// `key`'s raster made a band of rows at a time, each band laid over the clear where the
// key says so and in ARGB8888: for work cut into short pieces (a band each), or to hold
// no more than a band at once.
class RasterBands {
public:
    // Bands of about a megabyte (artbudget::bandPixels); none where the picture cannot
    // be cut in bands: its root not sized in plain numbers, cut out of a whole raster, or
    // no taller than a band.
    static std::optional<RasterBands> of(std::string svg, SpriteKey key);

    struct Band {
        SDL_Surface* surface; // the caller frees it; null where it could not be drawn (SDL_GetError says why)
        int top;              // its first row in the key's part
    };
    // The next band, or none once all are made.
    std::optional<Band> next();
    // Once all are made, its one colour (ARGB8888), if one, and where it lies, as
    // PixelSurvey tells them.
    std::optional<Uint32> uniform() const { return scan_.uniform(); }
    SDL_Rect uniformArea() const { return scan_.area(); }
    const SpriteKey& key() const { return key_; }
    const std::string& svg() const { return svg_; }
    int rows() const { return rows_; } // of a band

private:
    RasterBands(std::string svg, SpriteKey key, int rows, bool stretched)
        : svg_(std::move(svg)), key_(std::move(key)), rows_(rows), stretched_(stretched), scan_(key_.part.w) {}
    // The text of `rows` rows from `top` of the key's part.
    std::optional<std::string> bandText(int top, int rows) const;

    std::string svg_;
    SpriteKey key_;
    int rows_;
    bool stretched_; // drawn at another shape than its own
    int top_ = 0;
    UniformScan scan_;
};

// Rasterises `key` a band of rows at a time (about a megabyte each), each laid over
// the clear where the key says so and in ARGB8888, handing each band to `each` (with its
// top row in the picture; it may be null) and writing it to `cache`'s entry for the key
// where a cache is given: so that no more than a band of the picture is held at once.
// Not `made` where the picture cannot be cut in bands (its text cannot be narrowed, it is
// no taller than a band, a band cannot be drawn, comes out of another size or is refused
// by `each`): what was handed over is then to be dropped, and the caller rasterises it whole.
struct Bands {
    bool made = false;
    bool stored = false;           // and in the cache
    std::optional<Uint32> uniform; // its one colour (ARGB8888), if one, as PixelSurvey tells it
    SDL_Rect uniformArea{0, 0, 0, 0};
};
Bands rasteriseBands(const std::string& svg, const SpriteKey& key, const ArtCache* cache,
                     const std::function<bool(SDL_Surface* band, int top)>& each);

// Writes `surface` to `cache` as `entry` on `writes`, and frees it there.
void writeAside(TaskRunner& writes, const ArtCache& cache, CacheEntry entry, SDL_Surface* surface);

// The raster rasteriseSprite would read back from `cache`, or a null surface where the
// cache has none (it then rasterises nothing).
Raster cachedSprite(const std::string& svg, const SpriteKey& key, const ArtCache* cache);

// Reads `key`'s raster back from `cache` straight into the pixels `into` gives for its
// size, or returns false where the cache does not hold it.
bool cachedInto(const std::string& svg, const SpriteKey& key, const ArtCache& cache, const ArtCache::Target& into);

// For art that is only written to the cache unless it is one see-through colour: makes
// sure the cache holds `key`'s raster, without reading it back whole or converting a copy
// of what the rasteriser gives. Its tile (see heldForm) where it is one see-through colour,
// else none; none too where it cannot be drawn, which its draw reports.
std::optional<Raster> cacheOnlySprite(const std::string& svg, const SpriteKey& key, const ArtCache& cache);

} // namespace burger
