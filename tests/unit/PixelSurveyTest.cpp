#include "backend/sdl/PixelSurvey.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace burger::test {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A w x h ARGB8888 surface whose pixel at (x, y) is paint(x, y).
Surface painted(int w, int h, const std::function<Uint32(int x, int y)>& paint) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    return s;
}

constexpr Uint32 solid = 0xff336699u;
constexpr Uint32 dim = 0x731a1030u;

// A rectangle as its four numbers, so that one comparison shows all of them.
std::array<int, 4> sides(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The survey made a few rows at a time, as a raster made in bands is: the same as at once.
void expectSameInSteps(const SDL_Surface* s, const PixelSurvey& whole, const std::string& what) {
    for (const int rows : {1, 7, 64}) {
        PixelSurveyor surveyor(s);
        while (surveyor.step(rows)) {
        }
        const PixelSurvey& steps = surveyor.survey();
        EXPECT_EQ(steps.opaque, whole.opaque) << what << ", " << rows << " rows a step";
        EXPECT_EQ(steps.uniform, whole.uniform) << what << ", " << rows << " rows a step";
        EXPECT_EQ(sides(steps.uniformArea), sides(whole.uniformArea)) << what << ", " << rows << " rows a step";
        EXPECT_EQ(sides(steps.opaqueCore), sides(whole.opaqueCore)) << what << ", " << rows << " rows a step";
    }
}

} // namespace

TEST(PixelSurvey, TellsOpaqueOneColouredAndCoredPictures) {
    struct Case {
        std::string what;
        int w, h;
        std::function<Uint32(int, int)> paint;
        bool opaque;
        std::optional<Uint32> uniform;
        SDL_Rect core;
    };
    const Case cases[] = {
        {"all opaque, two colours", 200, 150, [](int x, int) { return x < 100 ? solid : 0xff000000u; }, true,
         std::nullopt, {0, 0, 0, 0}},
        {"one opaque colour", 200, 150, [](int, int) { return solid; }, true, solid, {0, 0, 0, 0}},
        {"one see-through colour (a dim)", 300, 200, [](int, int) { return dim; }, false, dim, {0, 0, 0, 0}},
        // A panel: opaque but for a see-through 10 px rim, and a corner cut deeper.
        {"a panel with a rim", 300, 200,
         [](int x, int y) {
             const bool rim = x < 10 || y < 10 || x >= 290 || y >= 190;
             const bool corner = x < 30 && y < 30;
             return rim || corner ? 0x40000000u : solid;
         },
         false, std::nullopt, {30, 10, 260, 180}},
        {"opaque in less than half", 300, 200, [](int x, int) { return x < 140 ? solid : 0u; }, false, std::nullopt,
         {0, 0, 0, 0}},
        {"too small to split", 100, 100, [](int x, int) { return x < 2 ? 0u : solid; }, false, std::nullopt,
         {0, 0, 0, 0}},
        {"see-through speckles everywhere", 300, 200, [](int x, int y) { return (x % 20 == 0 && y % 20 == 0) ? 0u : solid; },
         false, std::nullopt, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Surface s = painted(c.w, c.h, c.paint);
        const PixelSurvey survey = surveyPixels(s.get());
        EXPECT_EQ(survey.opaque, c.opaque) << c.what;
        EXPECT_EQ(survey.uniform, c.uniform) << c.what;
        EXPECT_EQ(sides(survey.opaqueCore), sides(c.core)) << c.what;
        expectSameInSteps(s.get(), survey, c.what);
    }
}

// A dim kept in its art's shape inside a wider picture: one colour where it is not clear.
// Read a row at a time (as a picture in bands or from the cache is), the same is found.
TEST(PixelSurvey, FindsTheRectangleOneSeeThroughColourFills) {
    struct Case {
        std::string what;
        std::function<Uint32(int, int)> paint;
        std::optional<Uint32> uniform;
        SDL_Rect area;
    };
    const auto band = [](int x, int y) { return x >= 20 && x < 280 && y >= 30 && y < 170; };
    const Case cases[] = {
        {"all one see-through colour", [](int, int) { return dim; }, dim, {0, 0, 300, 200}},
        {"a see-through band, clear around it", [&](int x, int y) { return band(x, y) ? dim : 0u; }, dim,
         {20, 30, 260, 140}},
        {"clear round it, but not all of one alpha", [&](int x, int y) { return band(x, y) ? dim : 0x00ffffffu; }, dim,
         {20, 30, 260, 140}},
        {"an opaque band is no dim", [&](int x, int y) { return band(x, y) ? solid : 0u; }, std::nullopt,
         {0, 0, 0, 0}},
        {"two see-through colours", [&](int x, int y) { return band(x, y) ? (x < 150 ? dim : 0x741a1030u) : 0u; },
         std::nullopt, {0, 0, 0, 0}},
        {"a hole in the band", [&](int x, int y) { return band(x, y) && !(x == 100 && y == 100) ? dim : 0u; },
         std::nullopt, {0, 0, 0, 0}},
        {"a clear row across the band", [&](int x, int y) { return band(x, y) && y != 100 ? dim : 0u; }, std::nullopt,
         {0, 0, 0, 0}},
        {"a band narrower below", [&](int x, int y) { return band(x, y) && (y < 100 || x >= 40) ? dim : 0u; },
         std::nullopt, {0, 0, 0, 0}},
        {"a dim over the top rows only", [](int, int y) { return y < 150 ? dim : 0u; }, dim, {0, 0, 300, 150}},
        {"all clear", [](int, int) { return 0u; }, 0u, {0, 0, 300, 200}},
        {"one opaque colour", [](int, int) { return solid; }, solid, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        const Surface s = painted(300, 200, c.paint);
        const PixelSurvey survey = surveyPixels(s.get());
        EXPECT_EQ(survey.uniform, c.uniform) << c.what;
        EXPECT_EQ(sides(survey.uniformArea), sides(c.area)) << c.what;
        expectSameInSteps(s.get(), survey, c.what);
        UniformScan scan(300);
        for (int y = 0; y < 200; ++y) {
            scan.addRow(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch));
        }
        EXPECT_EQ(scan.uniform(), c.uniform) << c.what << ", row by row";
        EXPECT_EQ(sides(scan.area()), sides(c.area)) << c.what << ", row by row";
    }
}

// The core is the largest opaque rectangle: every pixel in it opaque, none larger.
TEST(PixelSurvey, TheCoreIsAllOpaqueAndTheLargest) {
    // Opaque in a cross: a wide bar 280 x 120 and a tall one 100 x 190, overlapping.
    const auto cross = [](int x, int y) {
        const bool wide = x >= 10 && x < 290 && y >= 40 && y < 160;
        const bool tall = x >= 100 && x < 200 && y >= 5 && y < 195;
        return wide || tall ? solid : 0u;
    };
    const Surface s = painted(300, 200, cross);
    const SDL_Rect core = surveyPixels(s.get()).opaqueCore;
    EXPECT_EQ(sides(core), (std::array<int, 4>{10, 40, 280, 120}));
}

} // namespace burger::test
