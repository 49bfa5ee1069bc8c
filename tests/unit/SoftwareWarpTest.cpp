#include "backend/sdl/SoftwareWarp.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace burger::test {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// 4 x 2 pixels, each its own colour: red, green, blue, white over yellow, cyan, magenta, grey.
Surface quarters() {
    const Uint32 colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffffffu,
                              0xffffff00u, 0xff00ffffu, 0xffff00ffu, 0xff808080u};
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = colours[y * 4 + x];
        }
    }
    return s;
}

Uint32 at(const Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Within one step a channel: the fixed-point steps may land a hair off a pixel's centre.
bool near(Uint32 a, Uint32 b) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 1) return false;
    }
    return true;
}

} // namespace

// Resampled where each screen pixel's centre falls on a picture pixel's centre, the warp
// gives back the picture's own pixels, moved as the draw moves them.
TEST(SoftwareWarp, LandsEachPixelWhereTheDrawPutsIt) {
    const Surface pic = quarters();
    struct Case {
        std::string what;
        int filled;
        SDL_FRect whole;
        float degrees;
        SDL_Rect area;
        // For each screen pixel of `area`, row by row: the picture pixel it shows, or none.
        std::vector<std::pair<int, int>> from;
    };
    const std::pair<int, int> none{-1, -1};
    const Case cases[] = {
        {"unturned", 4, {10, 20, 4, 2}, 0, {10, 20, 4, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"half turned", 4, {10, 20, 4, 2}, 180, {10, 20, 4, 2}, {{3, 1}, {2, 1}, {1, 1}, {0, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        // Clockwise: the left column comes to the top.
        {"a quarter clockwise", 4, {10, 20, 4, 2}, 90, {11, 19, 2, 4},
         {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}}},
        {"half filled", 2, {10, 20, 4, 2}, 0, {10, 20, 4, 1}, {{0, 0}, {1, 0}, none, none}},
        {"outside the picture", 4, {10, 20, 4, 2}, 0, {0, 0, 2, 1}, {none, none}},
        // Squeezed to a thousandth of a pixel and turned: far from it, its positions
        // would outgrow an int.
        {"far from a squeezed picture turned", 4, {0, 0, 4, 0.001f}, 45, {1000, 1000, 2, 1}, {none, none}},
    };
    for (const Case& c : cases) {
        std::vector<Uint32> out(static_cast<std::size_t>(c.area.w * c.area.h), 0x12345678u);
        SoftwareWarp::resample(*pic, c.filled, c.whole, c.degrees, c.area, out.data(), c.area.w * 4);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto [x, y] = c.from[i];
            const Uint32 wanted = x < 0 ? 0u : at(pic, x, y);
            EXPECT_TRUE(near(out[i], wanted)) << c.what << ", pixel " << i << ": " << std::hex << out[i] << " for " << wanted;
        }
    }
}

// Between two pixels a screen pixel shows their mix; a picture shown twice its size
// blends into see-through at its edge rather than stopping hard.
TEST(SoftwareWarp, MixesNeighboursWhenScaled) {
    // Two columns, black and light grey, two rows alike.
    Surface pic(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    for (int y = 0; y < 2; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pic->pixels) + y * pic->pitch);
        row[0] = 0xff000000u;
        row[1] = 0xffc8c8c8u;
    }
    // Shown 4 x 4: screen pixel centres at picture x = -0.25, 0.25, 0.75, 1.25; the second
    // row's at y = 0.25, between the two alike rows.
    std::vector<Uint32> out(16);
    SoftwareWarp::resample(*pic, 2, {0, 0, 4, 4}, 0, {0, 0, 4, 4}, out.data(), 16);
    EXPECT_TRUE(near(out[5], 0xff323232u)) << std::hex << out[5]; // a quarter of the way to 0xc8
    EXPECT_TRUE(near(out[6], 0xff969696u)) << std::hex << out[6]; // three quarters
    EXPECT_LT(out[4] >> 24, 0xffu);                                // partly see-through past the edge
    EXPECT_LT(out[7] >> 24, 0xffu);
    EXPECT_LT(out[1] >> 24, 0xffu);
}

// What a draw can touch: the turned rectangle's bounds and a pixel more, within the screen.
TEST(SoftwareWarp, ReachesTheTurnedBoundsWithinTheScreen) {
    const SDL_Rect flat = SoftwareWarp::reach(4, 4, {10, 20, 4, 2}, 0, {100, 100});
    EXPECT_EQ(flat.x, 9);
    EXPECT_EQ(flat.y, 19);
    EXPECT_EQ(flat.w, 6);
    EXPECT_EQ(flat.h, 4);
    const SDL_Rect turned = SoftwareWarp::reach(4, 4, {10, 20, 4, 2}, 90, {100, 100});
    EXPECT_EQ(turned.w, 4);
    EXPECT_EQ(turned.h, 6);
    const SDL_Rect clipped = SoftwareWarp::reach(4, 4, {-2, -1, 4, 2}, 0, {100, 100});
    EXPECT_EQ(clipped.x, 0);
    EXPECT_EQ(clipped.y, 0);
    const SDL_Rect off = SoftwareWarp::reach(4, 4, {200, 200, 4, 2}, 0, {100, 100});
    EXPECT_EQ(off.w, 0);
}

// Drawn in SDL's software renderer, unturned at its own size, a picture lands exactly
// as a plain copy of it would.
TEST(SoftwareWarp, DrawsLikeAPlainCopyAtRest) {
    const Surface pic = quarters();
    Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(renderer, nullptr);
    {
        SoftwareWarp warp(renderer);
        warp.draw(*pic, 4, {2, 3, 4, 2}, 0, 255, {8, 6});
        warp.copy(*pic, {0, 0, 4, 2}, {2, 0}, 255, {8, 6});
        SDL_RenderPresent(renderer);
    }
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_TRUE(near(at(screen, 2 + x, 3 + y), at(pic, x, y))) << "warped " << x << "," << y;
            EXPECT_EQ(at(screen, 2 + x, y), at(pic, x, y)) << "copied " << x << "," << y;
        }
    }
    SDL_DestroyRenderer(renderer);
}

} // namespace burger::test
