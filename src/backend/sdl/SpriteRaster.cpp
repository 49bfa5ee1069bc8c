#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/SpriteRaster.hpp"

#include "backend/DecimalText.hpp"
#include "backend/TaskRunner.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/ImageLibrary.hpp"
#include "backend/sdl/SvgCost.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

namespace burger {

namespace {

// The root element's attribute `name` as text, with where its value starts and ends.
struct Attribute {
    std::size_t begin;
    std::size_t end;
    std::string value;
};

std::optional<Attribute> attribute(const std::string& svg, std::size_t tagEnd, const std::string& name) {
    const std::string quoted = " " + name + "=\"";
    const std::size_t at = svg.find(quoted);
    if (at == std::string::npos || at > tagEnd) {
        return std::nullopt;
    }
    const std::size_t begin = at + quoted.size();
    const std::size_t end = svg.find('"', begin);
    if (end == std::string::npos || end > tagEnd) {
        return std::nullopt;
    }
    return Attribute{begin, end, svg.substr(begin, end - begin)};
}

std::optional<double> plainNumber(const std::string& text) {
    double value = 0;
    const DecimalRead read = readDecimal(text, value);
    return read.error == std::errc() && read.stop == text.data() + text.size() ? std::optional<double>(value)
                                                                              : std::nullopt;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

// The rasteriser's output as the renderer draws it fastest, and what its pixels say about
// drawing it; laid over `under` where given, as the renderer would blend it over that clear.
Raster forDrawing(SDL_Surface* rasterised, const std::optional<Colour>& under) {
    SDL_Surface* argb = nullptr;
    if (under) {
        argb = SDL_CreateRGBSurfaceWithFormat(0, rasterised->w, rasterised->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (argb) {
            SDL_FillRect(argb, nullptr, SDL_MapRGBA(argb->format, under->r, under->g, under->b, 255));
            SDL_SetSurfaceBlendMode(rasterised, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(rasterised, nullptr, argb, nullptr);
            // Over an opaque screen it is opaque, whatever the blitter rounds its alpha to.
            for (int y = 0; y < argb->h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x) row[x] |= 0xff000000u;
            }
        }
    } else {
        argb = rasterised->format->format == SDL_PIXELFORMAT_ARGB8888
                   ? rasterised
                   : SDL_ConvertSurfaceFormat(rasterised, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    if (!argb) {
        return {};
    }
    return {argb, surveyPixels(argb)};
}

// The part of a whole raster, copied out: for pictures whose text cannot be narrowed.
SDL_Surface* cut(SDL_Surface* whole, const SDL_Rect& part) {
    SDL_Surface* piece = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, whole->format->format);
    if (piece) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect from = part;
        SDL_BlitSurface(whole, &from, piece, nullptr);
    }
    SDL_FreeSurface(whole);
    return piece;
}

SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height) {
    // Whatever asks for it, no raster passes the largest side.
    if (width > maxRasterSide || height > maxRasterSide) {
        SDL_SetError("a raster of %d x %d pixels is larger than a picture is drawn (%d a side)", width, height,
                     maxRasterSide);
        return nullptr;
    }
    if (const std::string costly = tooCostly(svgCost(svg)); !costly.empty()) {
        SDL_SetError("%s", costly.c_str());
        return nullptr;
    }
    // An empty file gives no stream at all, and closing a null one would crash.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        SDL_SetError("empty picture");
        return nullptr;
    }
    SDL_Surface* surface = ImageLibrary::game().loadSizedSvg(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

// The root tag's end, its viewBox attribute and the box's four numbers, or none.
struct RootBox {
    std::size_t tagEnd;
    Attribute viewBox;
    double x, y, w, h;
};

std::optional<RootBox> rootBoxOf(const std::string& svg) {
    const std::size_t root = svg.find("<svg");
    const std::size_t tagEnd = root == std::string::npos ? root : svg.find('>', root);
    const auto viewBox = tagEnd == std::string::npos ? std::nullopt : attribute(svg, tagEnd, "viewBox");
    if (!viewBox) return std::nullopt;
    std::vector<double> box;
    for (std::size_t at = 0; at < viewBox->value.size();) {
        const std::size_t end = std::min(viewBox->value.find_first_of(" ,", at), viewBox->value.size());
        if (end > at) {
            const auto n = plainNumber(viewBox->value.substr(at, end - at));
            if (!n) return std::nullopt;
            box.push_back(*n);
        }
        at = end + 1;
    }
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return std::nullopt;
    return RootBox{tagEnd, *viewBox, box[0], box[1], box[2], box[3]};
}

// `svg` drawn at width x height whatever its own shape, its root tag ending at `tagEnd`.
std::string stretchedTo(const std::string& svg, std::size_t tagEnd, int width, int height) {
    if (tagEnd > 0 && svg[tagEnd - 1] == '/') --tagEnd;
    // Last in the tag, so that they are the ones the parser keeps.
    std::string stretched = svg;
    stretched.insert(tagEnd, " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                                 "\" preserveAspectRatio=\"none\"");
    return stretched;
}

// A picture drawn at another shape than its own (a panel of 900 x 560 shown 900 x 436)
// rasterised at that shape, stretched as its draw would stretch it, so it draws unscaled.
std::optional<std::string> stretchedSvg(const std::string& svg, int width, int height) {
    const auto box = rootBoxOf(svg);
    if (!box) return std::nullopt;
    const double own = box->w / box->h;
    const double drawn = static_cast<double>(width) / height;
    if (std::abs(drawn - own) <= own * 0.005) return std::nullopt;
    return stretchedTo(svg, box->tagEnd, width, height);
}

// Rows `top` to `top + rows` of `key`'s part, the viewBox narrowed to them and stretched
// to exactly their pixels: for a picture drawn at another shape than its own (`stretched`,
// a scale a side), and for a band whose narrowed text the rasteriser's fit rounds a pixel
// wider or taller.
std::optional<std::string> regionOfSvg(const std::string& svg, const SpriteKey& key, int top, int rows, bool stretched) {
    const auto box = rootBoxOf(svg);
    if (!box) return std::nullopt;
    const double fit = std::min(key.width / box->w, key.height / box->h);
    const double sx = stretched ? key.width / box->w : fit, sy = stretched ? key.height / box->h : fit;
    const std::string narrowed = number(box->x + key.part.x / sx) + " " + number(box->y + (key.part.y + top) / sy) + " " +
                                 number(key.part.w / sx) + " " + number(rows / sy);
    std::string part = svg;
    part.replace(box->viewBox.begin, box->viewBox.end - box->viewBox.begin, narrowed);
    return stretchedTo(part, box->tagEnd + narrowed.size() - box->viewBox.value.size(), key.part.w, rows);
}

// A tile of one colour (ARGB8888) standing for a picture of w x h pixels: laid side by
// side, it fills the picture.
SDL_Surface* colourTile(Uint32 colour, int w, int h) {
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, std::min(w, uniformTileSide), std::min(h, uniformTileSide), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (tile) {
        SDL_FillRect(tile, nullptr, colour);
    }
    return tile;
}

} // namespace

SDL_Point fittedRaster(SDL_Point drawn, SDL_Point screen) {
    const double w = std::max(drawn.x, 1), h = std::max(drawn.y, 1);
    const double shrink = std::min({1.0, std::min(screen.x, maxRasterSide) / w, std::min(screen.y, maxRasterSide) / h});
    return {std::max(1, static_cast<int>(std::lround(w * shrink))), std::max(1, static_cast<int>(std::lround(h * shrink)))};
}

Raster heldForm(Raster raster) {
    SDL_Surface* s = raster.surface;
    if (!s || !raster.pixels.oneSeeThroughColour() || (s->w <= uniformTileSide && s->h <= uniformTileSide)) {
        return raster;
    }
    SDL_Surface* tile = colourTile(*raster.pixels.uniform, s->w, s->h);
    if (!tile) {
        return raster;
    }
    SDL_FreeSurface(s);
    raster.surface = tile;
    return raster;
}

std::string SpriteKey::text() const {
    std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (under) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", under->r, under->g, under->b);
        key += colour;
    }
    if (!whole()) {
        key += "+" + std::to_string(part.x) + "," + std::to_string(part.y) + "," + std::to_string(part.w) + "x" +
               std::to_string(part.h);
    }
    return key;
}

std::optional<std::string> partOfSvg(const std::string& svg, const SpriteKey& key) {
    const auto box = rootBoxOf(svg);
    if (!box) {
        return std::nullopt;
    }
    const std::size_t tagEnd = box->tagEnd;
    const Attribute& viewBox = box->viewBox;
    const double vx = box->x, vy = box->y, vw = box->w, vh = box->h;
    // The picture's size is its viewBox's: a width or height of another size (or units)
    // would scale it in ways this does not follow.
    const auto width = attribute(svg, tagEnd, "width");
    const auto height = attribute(svg, tagEnd, "height");
    if ((width && plainNumber(width->value) != vw) || (height && plainNumber(height->value) != vh)) {
        return std::nullopt;
    }
    // As the rasteriser fits the whole picture into width x height: one scale, the smaller.
    const double scale = std::min(key.width / vw, key.height / vh);
    const double x = vx + key.part.x / scale, y = vy + key.part.y / scale;
    const double w = key.part.w / scale, h = key.part.h / scale;
    // Rewritten back to front, so that the earlier places stay where they were.
    struct Edit {
        std::size_t begin, end;
        std::string text;
    };
    std::vector<Edit> edits{{viewBox.begin, viewBox.end, number(x) + " " + number(y) + " " + number(w) + " " + number(h)}};
    if (width) edits.push_back({width->begin, width->end, number(w)});
    if (height) edits.push_back({height->begin, height->end, number(h)});
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    std::string part = svg;
    for (const Edit& e : edits) {
        part.replace(e.begin, e.end - e.begin, e.text);
    }
    return part;
}

namespace {

// What a key's raster is made from, and the name the cache keeps it under.
struct RasterPlan {
    std::optional<std::string> narrowed; // the text to rasterise, where not the picture's own
    bool cutLater = false;               // rasterised whole, then the part cut out
    int width = 0;                       // the size rasterised
    int height = 0;
    std::string cached; // the cache's name for it: everything that made it what it is
    int cachedWidth = 0;
    int cachedHeight = 0;
};

RasterPlan planFor(const std::string& svg, const SpriteKey& key) {
    RasterPlan plan;
    plan.narrowed = key.whole() ? stretchedSvg(svg, key.width, key.height) : partOfSvg(svg, key);
    plan.cutLater = !key.whole() && !plan.narrowed;
    const bool narrowedPart = !key.whole() && plan.narrowed;
    plan.width = narrowedPart ? key.part.w : key.width;
    plan.height = narrowedPart ? key.part.h : key.height;
    // The cache keeps rasters ready to draw, so it is told all that made them so.
    plan.cached = plan.narrowed ? *plan.narrowed : svg;
    if (key.under) plan.cached += "\nunder " + std::to_string(key.under->r) + "," +
                                  std::to_string(key.under->g) + "," + std::to_string(key.under->b);
    if (plan.cutLater) plan.cached += "\npart " + key.text();
    plan.cachedWidth = plan.cutLater ? key.part.w : plan.width;
    plan.cachedHeight = plan.cutLater ? key.part.h : plan.height;
    return plan;
}

Raster readBack(const RasterPlan& plan, const ArtCache* cache) {
    SDL_Surface* ready = cache ? cache->load(plan.cached, plan.cachedWidth, plan.cachedHeight) : nullptr;
    return ready ? Raster{ready, surveyPixels(ready)} : Raster{};
}

// Held while rasterising a picture of a megapixel or more: one of them at a time.
std::unique_lock<std::mutex> oneLargeAtATime(const RasterPlan& plan) {
    static std::mutex largeOne;
    std::unique_lock<std::mutex> large(largeOne, std::defer_lock);
    if (static_cast<long long>(plan.width) * plan.height >= 1'000'000) {
        large.lock();
    }
    return large;
}

// A tile of `colour` (ARGB8888) for a picture of w x h pixels, or none if it is opaque.
// Its survey is the picture's: the colour fills `area` of it (all of it but the clear
// round a dim drawn wider than its art), not the tile's side alone.
std::optional<Raster> seeThroughTile(std::optional<Uint32> colour, const SDL_Rect& area, int w, int h) {
    if (!colour || (*colour >> 24) == 0xff) {
        return std::nullopt;
    }
    SDL_Surface* tile = colourTile(*colour, w, h);
    if (!tile) {
        return std::nullopt;
    }
    PixelSurvey survey = surveyPixels(tile);
    survey.uniformArea = area;
    return Raster{tile, survey};
}

// Reads the rows of `s` (32 bits a pixel, as the rasteriser gives it) into `scan`, as
// ARGB8888, while it may still be of one colour.
void scanRows(UniformScan& scan, SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        scan.giveUp();
        return;
    }
    const bool argb = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    std::vector<Uint32> converted(argb ? 0 : static_cast<std::size_t>(s->w));
    for (int y = 0; y < s->h && scan.stillOne(); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        if (!argb) {
            SDL_ConvertPixels(s->w, 1, s->format->format, row, s->pitch, SDL_PIXELFORMAT_ARGB8888, converted.data(),
                              s->w * 4);
        }
        scan.addRow(argb ? row : converted.data());
    }
    SDL_UnlockSurface(s);
}

// Rows of a band of a picture `w` pixels wide.
int bandRows(int w) { return std::max(1, artbudget::bandPixels / std::max(1, w)); }

} // namespace

std::optional<RasterBands> RasterBands::of(std::string svg, SpriteKey key) {
    const RasterPlan plan = planFor(svg, key);
    const int rows = bandRows(key.part.w);
    // A picture cut out of a whole one has no text of its own to narrow.
    if (plan.cutLater || key.part.h <= rows) {
        return std::nullopt;
    }
    const bool stretched = key.whole() && plan.narrowed;
    RasterBands bands(std::move(svg), std::move(key), rows, stretched);
    if (!bands.bandText(0, rows)) {
        return std::nullopt;
    }
    return bands;
}

std::optional<std::string> RasterBands::bandText(int top, int rows) const {
    if (stretched_) {
        return regionOfSvg(svg_, key_, top, rows, true);
    }
    SpriteKey band = key_;
    band.part = {key_.part.x, key_.part.y + top, key_.part.w, rows};
    return partOfSvg(svg_, band);
}

std::optional<RasterBands::Band> RasterBands::next() {
    if (top_ >= key_.part.h) {
        return std::nullopt;
    }
    const int top = std::exchange(top_, top_ + rows_);
    const SDL_Rect band{key_.part.x, key_.part.y + top, key_.part.w, std::min(rows_, key_.part.h - top)};
    const auto text = bandText(top, band.h);
    SDL_Surface* raw = text ? rasteriseSvg(*text, band.w, band.h) : nullptr;
    if (raw && (raw->w != band.w || raw->h != band.h) && !stretched_) {
        SDL_FreeSurface(raw);
        const auto exact = regionOfSvg(svg_, key_, top, band.h, false);
        raw = exact ? rasteriseSvg(*exact, band.w, band.h) : nullptr;
    }
    if (raw && (raw->w != band.w || raw->h != band.h)) {
        SDL_SetError("a band of %s came out %d x %d", key_.name.c_str(), raw->w, raw->h);
        SDL_FreeSurface(raw);
        raw = nullptr;
    }
    const Raster drawn = raw ? forDrawing(raw, key_.under) : Raster{};
    if (drawn.surface != raw) {
        SDL_FreeSurface(raw);
    }
    if (drawn.surface) {
        scanRows(scan_, drawn.surface);
    } else {
        scan_.giveUp();
    }
    return Band{drawn.surface, top};
}

Bands rasteriseBands(const std::string& svg, const SpriteKey& key, const ArtCache* cache,
                     const std::function<bool(SDL_Surface* band, int top)>& each) {
    std::optional<RasterBands> bands = RasterBands::of(svg, key);
    if (!bands) {
        return {};
    }
    const RasterPlan plan = planFor(svg, key);
    const std::unique_lock<std::mutex> large = oneLargeAtATime(plan);
    std::optional<ArtCache::Entry> entry;
    if (cache) entry.emplace(*cache, plan.cached, plan.cachedWidth, plan.cachedHeight, key.part.w, key.part.h);
    bool stored = true;
    while (const std::optional<RasterBands::Band> band = bands->next()) {
        if (!band->surface) {
            return {};
        }
        const bool taken = !each || each(band->surface, band->top);
        stored = stored && entry && entry->add(band->surface);
        SDL_FreeSurface(band->surface);
        if (!taken) {
            return {};
        }
    }
    Bands made;
    made.made = true;
    made.stored = stored && entry->finish();
    made.uniform = bands->uniform();
    made.uniformArea = bands->uniformArea();
    return made;
}

Raster cachedSprite(const std::string& svg, const SpriteKey& key, const ArtCache* cache) {
    return cache ? readBack(planFor(svg, key), cache) : Raster{};
}

bool cachedInto(const std::string& svg, const SpriteKey& key, const ArtCache& cache, const ArtCache::Target& into) {
    const RasterPlan plan = planFor(svg, key);
    return cache.loadInto(plan.cached, plan.cachedWidth, plan.cachedHeight, into);
}

std::optional<Raster> cacheOnlySprite(const std::string& svg, const SpriteKey& key, const ArtCache& cache) {
    const RasterPlan plan = planFor(svg, key);
    if (const ArtCache::Colouring looks = cache.colouring(plan.cached, plan.cachedWidth, plan.cachedHeight);
        looks.cached) {
        return seeThroughTile(looks.uniform, looks.area, looks.pixelsW, looks.pixelsH);
    }
    if (const Bands banded = rasteriseBands(svg, key, &cache, nullptr); banded.stored) {
        return seeThroughTile(banded.uniform, banded.uniformArea, key.part.w, key.part.h);
    }
    if (key.under) {
        // Laid over the clear first, as only a drawn background is.
        const Raster raster = rasteriseSprite(svg, key, &cache);
        if (!raster.surface) return std::nullopt;
        std::optional<Raster> tile =
            seeThroughTile(raster.pixels.uniform, raster.pixels.uniformArea, raster.surface->w, raster.surface->h);
        SDL_FreeSurface(raster.surface);
        return tile;
    }
    const std::unique_lock<std::mutex> large = oneLargeAtATime(plan);
    SDL_Surface* surface = rasteriseSvg(plan.narrowed ? *plan.narrowed : svg, plan.width, plan.height);
    if (surface && plan.cutLater) {
        surface = cut(surface, key.part);
    }
    if (!surface) {
        return std::nullopt;
    }
    cache.store(plan.cached, plan.cachedWidth, plan.cachedHeight, surface);
    UniformScan scan(surface->w);
    scanRows(scan, surface);
    std::optional<Raster> tile = seeThroughTile(scan.uniform(), scan.area(), surface->w, surface->h);
    SDL_FreeSurface(surface);
    return tile;
}

Rasterised rasteriseUnwritten(const std::string& svg, const SpriteKey& key, const ArtCache* cache) {
    RasterPlan plan = planFor(svg, key);
    if (const Raster ready = readBack(plan, cache); ready.surface) {
        return {ready, std::nullopt};
    }
    const std::unique_lock<std::mutex> large = oneLargeAtATime(plan);
    SDL_Surface* surface = rasteriseSvg(plan.narrowed ? *plan.narrowed : svg, plan.width, plan.height);
    if (surface && plan.cutLater) {
        surface = cut(surface, key.part);
    }
    if (!surface) {
        return {};
    }
    const Raster raster = forDrawing(surface, key.under);
    if (raster.surface != surface) {
        SDL_FreeSurface(surface);
    }
    if (!raster.surface || !cache) {
        return {raster, std::nullopt};
    }
    return {raster, CacheEntry{std::move(plan.cached), plan.cachedWidth, plan.cachedHeight}};
}

Raster rasteriseSprite(const std::string& svg, const SpriteKey& key, const ArtCache* cache) {
    const Rasterised made = rasteriseUnwritten(svg, key, cache);
    if (made.unwritten) {
        cache->store(made.unwritten->name, made.unwritten->width, made.unwritten->height, made.raster.surface);
    }
    return made.raster;
}

void writeAside(TaskRunner& writes, const ArtCache& cache, CacheEntry entry, SDL_Surface* surface) {
    writes.post([&cache, entry = std::move(entry), surface] {
        cache.store(entry.name, entry.width, entry.height, surface);
        SDL_FreeSurface(surface);
    });
}

} // namespace burger
