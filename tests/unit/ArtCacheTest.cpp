#include "backend/sdl/ArtCache.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace burger::test {

TEST(ArtCache, GivesBackWhatWasStoredForTheSamePictureAndSizeOnly) {
    const auto folder = std::filesystem::temp_directory_path() / "burger-art-cache-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const ArtCache cache(folder.string());
    const std::string svg = R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#f00"/></svg>)";

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 128));
    EXPECT_EQ(cache.load(svg, 4, 2), nullptr);
    cache.store(svg, 4, 2, picture);

    SDL_Surface* back = cache.load(svg, 4, 2);
    ASSERT_NE(back, nullptr);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*static_cast<Uint32*>(back->pixels), back->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 200);
    EXPECT_EQ(g, 100);
    EXPECT_EQ(b, 50);
    EXPECT_EQ(a, 128) << "the see-through parts are kept";
    EXPECT_EQ(cache.load(svg, 8, 4), nullptr) << "another size is drawn afresh";
    EXPECT_EQ(cache.load(svg + " ", 4, 2), nullptr) << "changed art is drawn afresh";

    SDL_FreeSurface(back);
    SDL_FreeSurface(picture);
    std::filesystem::remove_all(folder);
}

} // namespace burger::test
