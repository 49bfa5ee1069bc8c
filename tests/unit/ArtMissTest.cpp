/*
 * Checks that art which cannot be drawn leaves a gap in the picture and one line in the log,
 * without stopping the drawing. The fixture writes SVG files to a temporary folder and sets up a
 * software renderer that paints into a surface in memory. Tests draw a named picture, then read
 * the centre pixel and the collected messages.
 */
#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// Art that cannot be drawn, drawn with the window's draw code in software.
class ArtMiss : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this fixture do not share files even
        // within one process.
        root = fs::temp_directory_path() / ("burger-art-miss-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "art");
        write("empty", "");
        write("broken", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10");
        write("good", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="#f00"/></svg>)");
        assets = std::make_unique<Assets>(root.string());
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<SdlRenderer>(sdl, *assets);
        renderer->reportMissesTo([this](const std::string& message) { log.push_back(message); });
    }
    void TearDown() override {
        // The order matters: the renderer's textures belong to the SDL renderer, which in turn
        // paints into the surface, so each goes before what it relies on. The checks for null
        // cover a SetUp that stopped half-way.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(artPath(name), std::ios::binary) << text;
    }
    std::string artPath(const std::string& name) const { return (root / "art" / (name + ".svg")).string(); }

    // Draws the same art as a sprite and as a particle, both over the centre, so each call tries
    // two ways of using it. Clearing to zero first means that the centre shows this call's drawing
    // alone.
    void draw(const std::string& name) {
        renderer->clear({0, 0, 0, 0});
        renderer->drawSprite({&name, {32, 32}, {32, 32}, {32, 32}, 0.0f, 1.0f, 1.0f});
        renderer->drawParticle(name, {32, 32}, 32.0f, {255, 255, 255, 255});
    }
    // The pitch is in bytes and is divided by 4 to count pixels. With a pitch of 256, the pixel at
    // (32, 32) has index 32 * 64 + 32 = 2080.
    Uint32 centre() const { return static_cast<const Uint32*>(surface->pixels)[32 * surface->pitch / 4 + 32]; }

    fs::path root;
    std::unique_ptr<Assets> assets;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<std::string> log;
};

} // namespace

TEST_F(ArtMiss, APictureThatCannotBeDrawnIsLeftOutAndReportedOnce) {
    // Three kinds of miss: a file with no content, one that breaks off inside its tag, and no file
    // at all.
    for (const std::string name : {"empty", "broken", "absent"}) {
        log.clear();
        for (int frame = 0; frame < 3; ++frame) {
            draw(name);
            EXPECT_EQ(centre(), 0u) << name;
        }
        // Drawn again after the textures are dropped (a resize), it is still reported only once.
        renderer->dropTextures();
        draw(name);
        // Four calls of draw() with two uses each make eight attempts on the same name, and
        // together they may leave one message.
        ASSERT_EQ(log.size(), 1u) << name;
        EXPECT_NE(log[0].find("art '" + name + "'"), std::string::npos) << log[0];
    }
}

TEST_F(ArtMiss, GoodArtBesideBadArtStillDraws) {
    // Bad art goes first, to show that its failure does not spoil the drawing that follows. The
    // one message counted below is its own.
    draw("broken");
    draw("good");
    EXPECT_NE(centre(), 0u);
    EXPECT_EQ(log.size(), 1u);
}

} // namespace burger::test
