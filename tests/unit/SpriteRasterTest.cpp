#include "backend/sdl/SdlRenderer.hpp"
#include "backend/sdl/SpriteRaster.hpp"

#include "backend/sdl/ArtCache.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>

namespace burger::test {

namespace {

// Red on the left half and blue on the right, so a single pixel tells which side it came from.
const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
                           R"(<rect width="50" height="50" fill="#f00"/><rect x="50" width="50" height="50" fill="#00f"/></svg>)";

// The width and height are those of the whole picture; the part is a rectangle in its pixels.
SpriteKey part(int w, int h, SDL_Rect p) {
    SpriteKey key = SpriteKey::of("pic", w, h);
    key.part = p;
    return key;
}

// The pitch is in bytes and may be more than four times the width, so the row is found in bytes
// before counting pixels. Good for 32-bit surfaces and points inside them.
Uint32 pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// The raster of a part is the whole raster's pixels there: its right half is all blue.
TEST(SpriteRaster, APartIsTheWholeRastersPixelsThere) {
    const Raster whole = rasteriseSprite(square, SpriteKey::of("pic", 200, 100), nullptr);
    const Raster right = rasteriseSprite(square, part(200, 100, {100, 0, 100, 100}), nullptr);
    ASSERT_NE(whole.surface, nullptr);
    ASSERT_NE(right.surface, nullptr);
    // The surface may be wider than the part asked for, so only a lower bound is checked.
    EXPECT_GE(right.surface->w, 100);
    EXPECT_EQ(right.surface->h, 100);
    for (const auto& [x, y] : {std::pair{0, 0}, {50, 50}, {99, 99}}) {
        // The part starts at x = 100, so its pixel (50, 50) is the whole raster's (150, 50).
        EXPECT_EQ(pixel(right.surface, x, y), pixel(whole.surface, 100 + x, y)) << x << "," << y;
    }
    EXPECT_EQ(pixel(right.surface, 10, 10), 0xff0000ffu); // ARGB blue
    EXPECT_TRUE(right.pixels.opaque);
    SDL_FreeSurface(whole.surface);
    SDL_FreeSurface(right.surface);
}

// Text that does not say its size as plain numbers, or says another size than its
// viewBox, is not narrowed (the part is then cut from the whole raster instead).
TEST(SpriteRaster, OnlyPlainlySizedPicturesAreNarrowed) {
    const SpriteKey key = part(200, 100, {100, 0, 100, 100});
    EXPECT_TRUE(partOfSvg(square, key));
    // In turn: a size with a unit, a size other than the viewBox, a viewBox of three numbers, one
    // of negative width, and none at all.
    for (const std::string& svg : {
             std::string(R"(<svg width="100mm" height="50" viewBox="0 0 100 50"></svg>)"),
             std::string(R"(<svg width="200" height="100" viewBox="0 0 100 50"></svg>)"),
             std::string(R"(<svg viewBox="0 0 100"></svg>)"),
             std::string(R"(<svg viewBox="0 0 -1 50"></svg>)"),
             std::string(R"(<svg></svg>)"),
         }) {
        EXPECT_FALSE(partOfSvg(svg, key)) << svg;
    }
    const Raster cut = rasteriseSprite(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 100 50">)"
                                       R"(<rect width="100" height="50" fill="#0f0"/></svg>)",
                                       key, nullptr);
    ASSERT_NE(cut.surface, nullptr);
    // Cut from the whole raster, the part is exactly as wide as asked.
    EXPECT_EQ(cut.surface->w, 100);
    EXPECT_EQ(pixel(cut.surface, 50, 50), 0xff00ff00u);
    SDL_FreeSurface(cut.surface);
}

// A picture drawn at another shape than its own is rasterised at that shape, whole.
TEST(SpriteRaster, AnotherShapeIsRasterisedAtThatShape) {
    const Raster wide = rasteriseSprite(square, SpriteKey::of("pic", 300, 50), nullptr);
    ASSERT_NE(wide.surface, nullptr);
    EXPECT_GE(wide.surface->w, 300);
    // Stretched three times in width and not at all in height, the picture has its colour border
    // at x = 150.
    EXPECT_EQ(pixel(wide.surface, 10, 25), 0xffff0000u);  // red on the left
    EXPECT_EQ(pixel(wide.surface, 290, 25), 0xff0000ffu); // blue on the right
    SDL_FreeSurface(wide.surface);
}

// Laid over the clear colour, a translucent picture is opaque.
TEST(SpriteRaster, UnderTheClearColourItIsOpaque) {
    const std::string faint = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                              R"(<rect width="10" height="10" fill="#000" fill-opacity="0.5"/></svg>)";
    SpriteKey key = SpriteKey::of("faint", 20, 20);
    EXPECT_FALSE(rasteriseSprite(faint, key, nullptr).pixels.opaque);
    // The same key with a colour beneath: black at half opacity over white gives about 255 / 2,
    // and nothing stays see-through.
    key.under = Colour{255, 255, 255, 255};
    const Raster over = rasteriseSprite(faint, key, nullptr);
    ASSERT_NE(over.surface, nullptr);
    EXPECT_TRUE(over.pixels.opaque);
    const Uint32 p = pixel(over.surface, 10, 10);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 128, 2); // half way from white to black
    SDL_FreeSurface(over.surface);
}

// Keeps the address of the name, so the string must outlive the draw; a literal passed here would
// leave it dangling.
SpriteDraw draw(const std::string& name, Vec2 centre, Vec2 size, bool fixed, float fill = 1.0f, float rotation = 0.0f) {
    return {&name, centre, size, size, rotation, 1.0f, fill, fixed};
}

// Which raster a draw asks for, on a 1920 x 1080 screen.
TEST(SpriteRaster, WhatADrawAsksFor) {
    const std::string name = "bg";
    const SDL_Point screen{1920, 1080};
    const Colour clear{1, 2, 3, 255};
    struct Case {
        const char* what;
        SpriteDraw draw;
        std::optional<Colour> clear;
        SDL_Rect part;
        int width;
        bool under;
    };
    const Case cases[] = {
        {"a background wider than the screen: what the screen shows, over the clear",
         draw(name, {960, 540}, {2604, 1215}, true), clear, {342, 68, 1920, 1080}, 2604, true},
        {"the same once the screen is cleared: not laid over it",
         draw(name, {960, 540}, {2604, 1215}, true), std::nullopt, {342, 68, 1920, 1080}, 2604, false},
        {"an animated one: whole, and no larger than the screen",
         draw(name, {960, 540}, {2604, 1215}, false), clear, {0, 0, 1920, 896}, 1920, false},
        {"a partly filled one: whole", draw(name, {960, 540}, {2604, 1215}, true, 0.5f), clear, {0, 0, 2604, 1215}, 2604, false},
        {"a turned one: whole, and no larger than the screen",
         draw(name, {960, 540}, {2604, 1215}, true, 1.0f, 30.0f), clear, {0, 0, 1920, 896}, 1920, false},
        {"a small one: whole, not over the clear", draw(name, {100, 100}, {200, 100}, true), clear, {0, 0, 200, 100}, 200, false},
        // Whatever its transform, no raster is larger than the screen shows of it.
        {"one mirrored and stretched a hundred thousand times: the screen's width",
         draw(name, {960, 540}, {1e7f, 100}, true, 1.0f, 180.0f), clear, {0, 0, 1920, 1}, 1920, false},
        {"a 2048-unit picture scaled twelve times, moving: the screen's height",
         draw(name, {960, 540}, {24576, 24576}, false), clear, {0, 0, 1080, 1080}, 1080, false},
        {"a 100-unit picture scaled a hundred times and turned: the screen's height",
         draw(name, {960, 540}, {10000, 10000}, true, 1.0f, 45.0f), clear, {0, 0, 1080, 1080}, 1080, false},
        {"one at rest wholly off the screen: no larger than the screen",
         draw(name, {9000, 540}, {4000, 4000}, true), clear, {0, 0, 1080, 1080}, 1080, false},
        {"one at rest far wider than a raster may be: what the screen shows",
         draw(name, {960, 540}, {1e6f, 1080}, true), clear, {499040, 0, 1920, 1080}, 1000000, true},
        {"one at rest scaled past the largest side on both: no larger than the screen",
         draw(name, {960, 540}, {5000, 5000}, true, 0.5f), clear, {0, 0, 1080, 1080}, 1080, false},
    };
    for (const Case& c : cases) {
        const SpriteKey key = SdlRenderer::keyFor(c.draw, screen, c.clear);
        EXPECT_EQ(key.width, c.width) << c.what;
        EXPECT_TRUE(SDL_RectEquals(&key.part, &c.part))
            << c.what << ": " << key.part.x << "," << key.part.y << " " << key.part.w << "x" << key.part.h;
        EXPECT_EQ(key.under.has_value(), c.under) << c.what;
    }
}

// A tall picture rasterised a band at a time is the whole raster, band by band, over the
// clear as well as see-through, stretched to another shape as well as not, and its cache
// entry reads back the same; what cannot be narrowed (no plain size) or fits one band is
// not cut.
TEST(SpriteRaster, APictureInBandsIsTheWholeRasterBandByBand) {
    const std::string stripes = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 200">)"
                                R"(<rect width="60" height="70" fill="#f00" fill-opacity="0.5"/>)"
                                R"(<rect y="70" width="60" height="130" fill="#0a0"/></svg>)";
    const auto folder = std::filesystem::temp_directory_path() / ("burger-bands-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        int width; // 600: its own shape; 900: stretched
        std::optional<Colour> under;
    };
    for (const Case c : {Case{600, std::nullopt}, Case{600, Colour{0, 0, 255, 255}}, Case{900, std::nullopt}}) {
        SpriteKey key = SpriteKey::of("pic", c.width, 2000); // several bands
        key.under = c.under;
        const int w = c.width;
        const Raster whole = rasteriseSprite(stripes, key, nullptr);
        ASSERT_NE(whole.surface, nullptr);
        ASSERT_EQ(whole.surface->w, w);
        ASSERT_EQ(whole.surface->h, 2000);
        const ArtCache cache(folder.string());
        int rows = 0, bands = 0;
        const Bands made = rasteriseBands(stripes, key, &cache, [&](SDL_Surface* band, int top) {
            EXPECT_EQ(top, rows) << "top to bottom, band after band";
            rows += band->h;
            ++bands;
            for (int y = 0; y < band->h; ++y) {
                EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(band->pixels) + y * band->pitch,
                                      static_cast<const Uint8*>(whole.surface->pixels) + (top + y) * whole.surface->pitch,
                                      static_cast<std::size_t>(w) * 4),
                          0)
                    << w << " wide, row " << top + y;
            }
            return true;
        });
        EXPECT_TRUE(made.made && made.stored);
        EXPECT_EQ(rows, 2000);
        EXPECT_GT(bands, 1);
        EXPECT_FALSE(made.uniform);
        const Raster back = cachedSprite(stripes, key, &cache);
        ASSERT_NE(back.surface, nullptr);
        EXPECT_EQ(std::memcmp(back.surface->pixels, whole.surface->pixels, static_cast<std::size_t>(w) * 4 * 2000), 0);
        SDL_FreeSurface(back.surface);
        SDL_FreeSurface(whole.surface);
    }
    const auto refused = [](const std::string& svg, SpriteKey key) { return rasteriseBands(svg, key, nullptr, nullptr).made; };
    EXPECT_FALSE(refused(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60px" height="200px" viewBox="0 0 60 200"/>)",
                         SpriteKey::of("pic", 600, 2000)));
    EXPECT_FALSE(refused(stripes, SpriteKey::of("pic", 60, 200)));
    std::filesystem::remove_all(folder);
}

// Every band comes out at its size, whatever the screen: the rasteriser fits a narrowed
// picture by a scale in floats, which at some sizes rounds a band a pixel wider or taller.
TEST(SpriteRaster, EveryBandComesOutAtItsSize) {
    const std::string dim = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="700" viewBox="0 0 1500 700">)"
                            R"(<rect width="1500" height="700" fill="#1a1030" fill-opacity=".45"/></svg>)";
    int bands = 0;
    for (int w = 1000; w < 1100; ++w) {
        SpriteKey key = SpriteKey::of("dim", w, w * 700 / 1500);
        key.part = {w / 10, key.height / 10, w - w / 5, key.height - key.height / 5}; // as a wide background's middle
        std::optional<RasterBands> cut = RasterBands::of(dim, key);
        ASSERT_TRUE(cut) << w;
        while (const std::optional<RasterBands::Band> band = cut->next()) {
            ++bands;
            ASSERT_NE(band->surface, nullptr) << w << " wide, band at " << band->top << ": " << SDL_GetError();
            SDL_FreeSurface(band->surface);
        }
        EXPECT_TRUE(cut->uniform()) << w;
    }
    EXPECT_GT(bands, 50);
}

} // namespace

// Held until drawn, a see-through picture of one colour is a tile of that colour; any
// other raster is held as it is.
TEST(SpriteRaster, OneSeeThroughColourIsHeldAsATile) {
    struct Case {
        std::string what;
        int w, h;
        Uint32 colour;
        bool speckled;
        int heldW, heldH;
    };
    // A see-through picture of one colour is cut down to uniformTileSide in each direction, but a
    // side already shorter keeps its length, as the 100 and 64 do. Being opaque, or having one
    // pixel of another colour, keeps the full size.
    const Case cases[] = {
        {"a screen-wide dim", 1920, 1080, 0x731a1030u, false, uniformTileSide, uniformTileSide},
        {"a narrow dim", 100, 1080, 0x731a1030u, false, 100, uniformTileSide},
        {"a small dim", 64, 64, 0x731a1030u, false, 64, 64},
        {"one opaque colour", 1920, 1080, 0xff1a1030u, false, 1920, 1080},
        {"a see-through picture of two colours", 1920, 1080, 0x731a1030u, true, 1920, 1080},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, c.colour);
        if (c.speckled) {
            const SDL_Rect speck{5, 5, 1, 1};
            SDL_FillRect(s, &speck, 0x10ffffffu);
        }
        // heldForm takes the surface over: it may give back the same one or a smaller one, so `s`
        // is not used after this and only the held surface is freed.
        const Raster held = heldForm({s, surveyPixels(s)});
        ASSERT_NE(held.surface, nullptr) << c.what;
        EXPECT_EQ(held.surface->w, c.heldW) << c.what;
        EXPECT_EQ(held.surface->h, c.heldH) << c.what;
        EXPECT_EQ(pixel(held.surface, 0, 0), c.colour) << c.what;
        // The far corner shows that the tile is filled to its end; the speck at (5, 5) lies on
        // neither corner checked.
        EXPECT_EQ(pixel(held.surface, held.surface->w - 1, held.surface->h - 1), c.colour) << c.what;
        SDL_FreeSurface(held.surface);
    }
}

} // namespace burger::test

namespace burger::test {

// Art only written to the cache comes back, where it is one see-through colour, as its
// tile, surveyed as the whole picture: a screen-wide dim fills the screen, not the tile's
// corner of it, and one whose art leaves clear pixels round it (drawn wider than its art)
// fills only its art's rectangle. Made afresh (in bands, or whole where small), and known
// from the cache's entry the next time.
TEST(SpriteRaster, ACacheOnlyDimIsItsTileOverThePictureItFills) {
    const auto dimSvg = [](const char* rect) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 64">)") + "<rect " + rect +
               R"( fill="#1a1030" fill-opacity="0.45"/></svg>)";
    };
    struct Case {
        const char* what;
        std::string svg;
        int w, h;
        SDL_Rect area;
    };
    const Case cases[] = {
        {"all of it", dimSvg(R"(width="96" height="64")"), 960, 640, {0, 0, 960, 640}},
        {"clear below its art, in bands", dimSvg(R"(width="96" height="56")"), 960, 640, {0, 0, 960, 560}},
        {"clear left and below, whole", dimSvg(R"(x="10" width="86" height="56")"), 96, 64, {10, 0, 86, 56}},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("burger-cache-only-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const ArtCache cache(folder.string());
    for (const Case& c : cases) {
        const SpriteKey key = SpriteKey::of("dim", c.w, c.h);
        for (const char* when : {"made afresh", "from the cache"}) {
            const std::string what = std::string(c.what) + ", " + when;
            const std::optional<Raster> tile = cacheOnlySprite(c.svg, key, cache);
            ASSERT_TRUE(tile && tile->surface) << what;
            EXPECT_EQ(tile->surface->w, std::min(c.w, uniformTileSide)) << what;
            EXPECT_TRUE(tile->pixels.oneSeeThroughColour()) << what;
            const SDL_Rect& area = tile->pixels.uniformArea;
            EXPECT_EQ((std::array<int, 4>{area.x, area.y, area.w, area.h}),
                      (std::array<int, 4>{c.area.x, c.area.y, c.area.w, c.area.h}))
                << what;
            SDL_FreeSurface(tile->surface);
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace burger::test
