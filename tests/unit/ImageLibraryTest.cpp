/*
 * Checks an image library that is loaded at its first use, through one instance that works and one
 * whose file does not exist. The first turns an SVG into a surface and saves it as PNG; the second
 * must fail each call and leave the reason in SDL's error text.
 */
#include "backend/sdl/ImageLibrary.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace burger::test {

namespace {

const std::string dot = R"(<svg viewBox="0 0 2 2"><rect width="2" height="2" fill="#0f0"/></svg>)";

// The stream reads the string's own memory without copying it, so the text must outlive the
// stream.
SDL_RWops* stream(const std::string& text) { return SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())); }

} // namespace

TEST(ImageLibrary, LoadedAtItsFirstUseAndThenRasterisesAndSaves) {
    // This instance is shared, so the test does not claim it is still unloaded here.
    ImageLibrary& image = ImageLibrary::game();
    SDL_RWops* svg = stream(dot);
    SDL_Surface* surface = image.loadSizedSvg(svg, 8, 8);
    // Closing the stream is left to the caller, as is freeing the surface.
    SDL_RWclose(svg);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_TRUE(image.loaded());
    EXPECT_EQ(surface->w, 8);
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / ("burger-image-library-" + std::to_string(::getpid()) + ".png");
    // The process id in the name keeps test processes running side by side off each other's file.
    EXPECT_EQ(image.savePng(surface, png.c_str()), 0) << SDL_GetError();
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    std::filesystem::remove(png);
    SDL_FreeSurface(surface);
}

// Not loaded before a call; one that cannot be loaded fails every call, saying why.
TEST(ImageLibrary, OneThatCannotBeLoadedFailsEachCallSayingWhy) {
    ImageLibrary missing("libburger-no-such-image-library.so");
    EXPECT_FALSE(missing.loaded());
    // The second round shows that a failed load is reported again. Clearing the error before each
    // call proves that the text comes from that call.
    for (int i = 0; i < 2; ++i) {
        SDL_ClearError();
        SDL_RWops* svg = stream(dot);
        EXPECT_EQ(missing.loadSizedSvg(svg, 8, 8), nullptr);
        SDL_RWclose(svg);
        EXPECT_NE(std::string(SDL_GetError()).find("cannot load libburger-no-such-image-library.so"), std::string::npos)
            << SDL_GetError();
        SDL_ClearError();
        EXPECT_EQ(missing.savePng(nullptr, "x.png"), -1);
        EXPECT_NE(std::string(SDL_GetError()).find("cannot load"), std::string::npos) << SDL_GetError();
    }
    EXPECT_FALSE(missing.loaded());
}
} // namespace burger::test
