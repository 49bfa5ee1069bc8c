/*
 * Checks the image library wrapper both ways: the real one rasterises an SVG and saves it as PNG,
 * and one with a bad name fails each call with a reason in SDL_GetError().
 */
#include "backend/sdl/ImageLibrary.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace burger::test {

namespace {

const std::string dot = R"(<svg viewBox="0 0 2 2"><rect width="2" height="2" fill="#0f0"/></svg>)";

// SDL reads the text in place without copying it, so the string must outlive the stream.
SDL_RWops* stream(const std::string& text) { return SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())); }

} // namespace

TEST(ImageLibrary, LoadedAtItsFirstUseAndThenRasterisesAndSaves) {
    ImageLibrary& image = ImageLibrary::game();
    SDL_RWops* svg = stream(dot);
    SDL_Surface* surface = image.loadSizedSvg(svg, 8, 8);
    // The stream is closed here by the caller, even when loading fails.
    SDL_RWclose(svg);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_TRUE(image.loaded());
    // The size asked for wins over the picture's own 2 by 2 view box.
    EXPECT_EQ(surface->w, 8);
    std::string png;
    EXPECT_EQ(image.savePng(surface, png), 0) << SDL_GetError();
    EXPECT_TRUE(png.starts_with("\x89PNG")) << png.size() << " bytes";
    SDL_FreeSurface(surface);
}

// Not loaded before a call; one that cannot be loaded fails every call, saying why.
TEST(ImageLibrary, OneThatCannotBeLoadedFailsEachCallSayingWhy) {
    ImageLibrary missing("libburger-no-such-image-library.so");
    EXPECT_FALSE(missing.loaded());
    // The second round shows that a failed load is reported again; clearing the error before each
    // call proves the message is that call's own.
    for (int i = 0; i < 2; ++i) {
        SDL_ClearError();
        SDL_RWops* svg = stream(dot);
        EXPECT_EQ(missing.loadSizedSvg(svg, 8, 8), nullptr);
        SDL_RWclose(svg);
        EXPECT_NE(std::string(SDL_GetError()).find("cannot load libburger-no-such-image-library.so"), std::string::npos)
            << SDL_GetError();
        SDL_ClearError();
        std::string png;
        EXPECT_EQ(missing.savePng(nullptr, png), -1);
        EXPECT_NE(std::string(SDL_GetError()).find("cannot load"), std::string::npos) << SDL_GetError();
    }
    EXPECT_FALSE(missing.loaded());
}
} // namespace burger::test
