#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// The window's draw code in software on a 100 x 100 screen: a screenful of texture is
// 40,000 bytes. Every picture is two colours, so that none is a flat veil.
class TextureBudget : public ::testing::Test {
protected:
    static constexpr int side = 100;

    void SetUp() override {
        root = fs::temp_directory_path() / ("burger-texture-budget-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "art");
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
            std::ofstream(root / "art" / (std::string(name) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="1" height="2" fill="#f00"/>)"
                << R"(<rect x="1" width="1" height="2" fill="#00f"/></svg>)";
        }
        assets = std::make_unique<Assets>(root.string());
        surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<SdlRenderer>(sdl, *assets);
    }
    void TearDown() override {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        fs::remove_all(root);
    }

    // A picture `screens` of a screenful high, drawn at rest across the top of the screen.
    SpriteDraw draw(const std::string& name, float screens) {
        names.push_back(std::make_unique<std::string>(name));
        const float h = side * screens;
        return {names.back().get(), {side * 0.5f, h * 0.5f}, {side, h}, {side, h}, 0.0f, 1.0f, 1.0f, true};
    }
    void frame(const std::vector<SpriteDraw>& draws) {
        renderer->clear({0, 0, 0, 0});
        for (const SpriteDraw& d : draws) renderer->drawSprite(d);
        renderer->endFrame();
    }
    bool held(const SpriteDraw& d) const {
        return renderer->hasTexture(SdlRenderer::keyFor(d, {side, side}, std::nullopt).text());
    }

    fs::path root;
    std::unique_ptr<Assets> assets;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<std::unique_ptr<std::string>> names;
};

} // namespace

// About a screen and a quarter of the earlier scenes' textures stays, the most recently
// drawn first: of three half screens drawn one after another, the oldest goes.
TEST_F(TextureBudget, EarlierScenesKeepTheMostRecentlyDrawnUpToTheBudget) {
    const SpriteDraw a = draw("a", 0.5f), b = draw("b", 0.5f), c = draw("c", 0.5f), d = draw("d", 0.5f);
    renderer->sceneChanged("one");
    frame({a});
    frame({b});
    frame({c});
    frame({c, b}); // b drawn after c in the last frame: the same frame counts alike
    renderer->sceneChanged("two");
    frame({d});
    EXPECT_TRUE(held(d));
    EXPECT_TRUE(held(c));
    EXPECT_TRUE(held(b));
    EXPECT_FALSE(held(a));
}

// Between steps the loading screen is the most recent earlier scene: it stays, and the
// step before it goes.
TEST_F(TextureBudget, TheLoadingScreenStaysBetweenSteps) {
    const SpriteDraw step1 = draw("a", 1.0f), loading = draw("b", 1.0f), step2 = draw("c", 1.0f);
    for (const auto& [scene, shown] : std::vector<std::pair<std::string, SpriteDraw>>{
             {"scene 2", step1}, {"loadingscene", loading}, {"scene 3", step2}}) {
        renderer->sceneChanged(scene);
        frame({shown});
        frame({shown});
    }
    EXPECT_TRUE(held(loading));
    EXPECT_FALSE(held(step1));
}

// Nothing of the earlier scenes is kept over the room a scene's own textures need: the
// loading screen goes as soon as the scene makes the texture that leaves it none, before
// that frame ends.
TEST_F(TextureBudget, AScenesOwnTexturesLeaveNoRoomForEarlierOnes) {
    const SpriteDraw loading = draw("a", 1.0f), own1 = draw("b", 1.0f), own2 = draw("c", 1.0f), own3 = draw("d", 1.0f);
    renderer->sceneChanged("loadingscene");
    frame({loading});
    renderer->sceneChanged("scene9");
    frame({own1, own2});
    EXPECT_TRUE(held(loading)); // two screens of its own leave room for one more
    renderer->clear({0, 0, 0, 0});
    renderer->drawSprite(own1);
    renderer->drawSprite(own2);
    renderer->drawSprite(own3);
    EXPECT_FALSE(held(loading));
    EXPECT_TRUE(held(own1) && held(own2) && held(own3));
    renderer->endFrame();
}

// Trimmed before the new scene's first frame: what that frame is to draw stays however
// old, and the rest of the earlier textures are trimmed at once, not after the frame.
TEST_F(TextureBudget, BeforeAFirstFrameWhatItDrawsStays) {
    const SpriteDraw shared = draw("a", 0.5f), b = draw("b", 0.5f), c = draw("c", 0.5f), d = draw("d", 0.5f),
                     fresh = draw("e", 0.5f);
    renderer->sceneChanged("one");
    frame({shared});
    frame({b});
    frame({c});
    frame({d});
    renderer->sceneChanged("two");
    renderer->trimBefore({shared, fresh}, std::nullopt);
    EXPECT_TRUE(held(shared));
    EXPECT_TRUE(held(d));
    EXPECT_TRUE(held(c));
    EXPECT_FALSE(held(b));
}

} // namespace burger::test
