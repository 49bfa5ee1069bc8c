/*
 * Checks that cutting a turned, scaled texture copy to the screen leaves the picture unchanged.
 * Everything is drawn by SDL's software renderer into a surface whose pixels are then read back.
 * One test draws each copy twice on the same screen, first whole with SDL_RenderCopyExF and then
 * through drawTurned, and compares the two. The other gives clipToScreen a copy wholly off the
 * screen and a hugely magnified one.
 */
#include "backend/sdl/ScreenClip.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace burger::test {

namespace {

// A software screen to draw on, and a texture of stripes and a gradient to turn.
class SoftwareScreen {
public:
    SoftwareScreen(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < picture->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < picture->w; ++x) {
                // Neither gradient wraps in a Uint8: red ends at 63 * 4 = 252 and green at 47 * 5
                // = 235. Blue flips every 8 pixels, which gives hard edges that show up a shift.
                row[x] = SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                                     (x / 8 + y / 8) % 2 ? 255 : 0, 255);
            }
        }
        texture_ = SDL_CreateTextureFromSurface(renderer_, picture);
        SDL_FreeSurface(picture);
    }
    ~SoftwareScreen() {
        // Taken down in the reverse of their making: the texture belongs to the renderer, and the
        // renderer draws into the surface.
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* texture() const { return texture_; }
    Uint32 pixel(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
    }
    SDL_Point size() const { return {surface_->w, surface_->h}; }

private:
    // Members are initialised in this order, and the renderer is created from surface_, so
    // surface_ must stay declared before it.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
};

int channelDifference(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return most;
}

} // namespace

// A copy turned and scaled past the screen, cut to what reaches it, draws what the whole
// copy draws, pixel for pixel but for the filtering's rounding.
TEST(ScreenClip, ACopyCutToTheScreenDrawsWhatTheWholeCopyDraws) {
    SoftwareScreen screen(160, 120);
    const struct {
        const char* what;
        SDL_FRect dst;
        double degrees;
    } cases[] = {
        {"scaled, unturned", {-200, -150, 640, 480}, 0},
        {"scaled and turned", {-200, -150, 640, 480}, 30},
        {"turned a quarter", {-100, -300, 640, 480}, 90},
        {"turned past half, off to one side", {-500, -50, 640, 480}, 200},
        {"a little off the screen", {150, 100, 128, 96}, 10},
    };
    for (const auto& c : cases) {
        const SDL_Rect src{0, 0, 64, 48};
        // Measured from the corner of dst, not of the screen: in the first case (320, 240), which
        // is (120, 90) on the screen.
        const SDL_FPoint pivot{c.dst.w / 2, c.dst.h / 2};
        screen.clear();
        SDL_RenderCopyExF(screen.renderer(), screen.texture(), &src, &c.dst, c.degrees, &pivot, SDL_FLIP_NONE);
        std::vector<Uint32> whole;
        // Copied out now, since the second draw reuses the surface; pixel (x, y) lands at y * 160
        // + x.
        for (int y = 0; y < 120; ++y) for (int x = 0; x < 160; ++x) whole.push_back(screen.pixel(x, y));
        screen.clear();
        drawTurned(screen.renderer(), screen.texture(), {src, c.dst, c.degrees, pivot}, screen.size());
        int off = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                off += channelDifference(whole[static_cast<std::size_t>(y * 160 + x)], screen.pixel(x, y)) > 24;
            }
        }
        // A pixel counts when its worst channel is more than 24 apart; fewer than 192 of the 19200
        // may.
        EXPECT_LT(off, 160 * 120 / 100) << c.what << ": " << off << " pixels differ";
    }
}

// Cut to the texels that reach the screen: none where it lies wholly off it, and a copy
// magnified a hundred thousand times is drawn with no surface of its size.
TEST(ScreenClip, OnlyTheTexelsThatReachTheScreenAreCopied) {
    // It turns about (532, 524) with its corners 40 pixels from there, so at no angle does it come
    // near the 160 x 120 screen.
    TurnedCopy off{{0, 0, 64, 48}, {500, 500, 64, 48}, 45, {32, 24}};
    EXPECT_FALSE(clipToScreen(off, {160, 120}));
    TurnedCopy huge{{0, 0, 64, 48}, {-3.2e6f, -2.4e6f, 6.4e6f, 4.8e6f}, 0, {3.2e6f, 2.4e6f}};
    ASSERT_TRUE(clipToScreen(huge, {160, 120}));
    // One texel covers 6.4e6 / 64 = 100000 pixels, so the screen spans a tiny part of one; three
    // leaves room for a neighbour on each side.
    EXPECT_LE(huge.src.w, 3);
    EXPECT_LE(huge.src.h, 3);
    SoftwareScreen screen(160, 120);
    screen.clear();
    const Uint32 cleared = screen.pixel(80, 60);
    drawTurned(screen.renderer(), screen.texture(), {{0, 0, 64, 48}, {-3.2e6f, -2.4e6f, 6.4e6f, 4.8e6f}, 30, {3.2e6f, 2.4e6f}},
               screen.size());
    EXPECT_NE(screen.pixel(80, 60), cleared) << "the middle texel over the whole screen";
}

} // namespace burger::test
