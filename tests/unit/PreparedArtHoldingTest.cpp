#include "backend/TaskRunner.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/PreparedArt.hpp"
#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

constexpr SDL_Point screen{100, 100};

std::string twoColours(const char* left) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="1" height="2" fill=")") +
           left + R"("/><rect x="1" width="1" height="2" fill="#00f"/></svg>)";
}

// Art made ready ahead of its draws on a 100 x 100 screen.
class Prepared : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("burger-prepared-art-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "art");
        for (const char* name : {"small", "other", "large"}) write(name, twoColours("#f00"));
        write("broken", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10");
        assets = std::make_unique<Assets>(root.string());
    }
    void TearDown() override {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (target) SDL_FreeSurface(target);
        fs::remove_all(root);
    }

    // A software renderer drawing to a plain surface of the screen's size.
    void openScreen() {
        target = SDL_CreateRGBSurfaceWithFormat(0, screen.x, screen.y, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
    }
    std::vector<Uint32> shown() const {
        const auto* at = static_cast<const Uint32*>(target->pixels);
        return {at, at + screen.x * screen.y};
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / "art" / (name + ".svg"), std::ios::binary) << text;
    }
    // A picture of w x h pixels at rest in the screen's top left corner.
    SpriteDraw draw(const std::string& name, float w, float h) {
        names.push_back(std::make_unique<std::string>(name));
        return {names.back().get(), {w * 0.5f, h * 0.5f}, {w, h}, {w, h}, 0.0f, 1.0f, 1.0f, true};
    }
    static std::string key(const SpriteDraw& d) { return SdlRenderer::keyFor(d, screen, std::nullopt).text(); }

    fs::path root;
    std::unique_ptr<Assets> assets;
    std::vector<std::unique_ptr<std::string>> names;
    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
};

std::function<bool(const std::string&)> nothingDrawn() {
    return [](const std::string&) { return false; };
}

} // namespace

// Each picture is made once, whatever number of draws show it, and taken once: its draw
// owns it. What is drawn already, what has no file and what shows nothing give none; a
// picture that cannot be drawn gives no surface, left for its draw to report.
TEST_F(Prepared, EveryPictureNotDrawnYetIsMadeOnceAndTakenOnce) {
    const SpriteDraw small = draw("small", 20, 10), again = draw("small", 20, 10), other = draw("other", 30, 30),
                     drawnAlready = draw("other", 40, 40), broken = draw("broken", 10, 10),
                     absent = draw("absent", 10, 10);
    SpriteDraw unfilled = draw("small", 10, 10);
    unfilled.fill = 0.0f;
    auto tasks = makeTaskRunner(artbudget::rasterWorkers);
    PreparedArt art({small, again, other, drawnAlready, broken, absent, unfilled}, std::nullopt, screen, *assets, nullptr, *tasks,
                    [&](const std::string& k) { return k == key(drawnAlready); });
    std::optional<Raster> made = art.take(key(small));
    ASSERT_TRUE(made && made->surface);
    EXPECT_EQ(made->surface->w, 20);
    EXPECT_EQ(made->surface->h, 10);
    SDL_FreeSurface(made->surface);
    EXPECT_FALSE(art.take(key(small)));
    std::optional<Raster> otherMade = art.take(key(other));
    ASSERT_TRUE(otherMade && otherMade->surface);
    SDL_FreeSurface(otherMade->surface);
    EXPECT_FALSE(art.take(key(drawnAlready)));
    std::optional<Raster> brokenMade = art.take(key(broken));
    ASSERT_TRUE(brokenMade);
    EXPECT_EQ(brokenMade->surface, nullptr);
    EXPECT_FALSE(art.take(key(absent)));
    EXPECT_FALSE(art.take(key(unfilled)));
}

// With a cache, what is held is only what a first frame draws and covers no more than an
// eighth of the screen, but at start-up (read on the spot, drawn at once): the rest is only
// written to it, for its upload or draw to read back. Without one, what covers more than
// half the screen is held only for a first frame.
TEST_F(Prepared, LargePicturesAreOnlyCachedUnlessHeld) {
    struct Case {
        bool cache;
        bool firstFrame;
        PreparedArt::Cached cached;
        bool smallHeld;
        bool largeHeld;
        bool sharedFrames = false; // the tasks run between the drawing thread's frames (a page)
    };
    const Case cases[] = {
        {true, true, PreparedArt::Cached::OnTasks, true, false},
        {true, false, PreparedArt::Cached::OnTasks, false, false},
        {true, true, PreparedArt::Cached::Now, true, true},
        {false, true, PreparedArt::Cached::OnTasks, true, true},
        {false, false, PreparedArt::Cached::OnTasks, true, false},
        // Nowhere else to make what a scene hides ahead of its showing: held.
        {false, false, PreparedArt::Cached::OnTasks, true, true, true},
    };
    InlineTasks inLine;
    FrameTasks betweenFrames;
    const SpriteDraw small = draw("small", 30, 30), large = draw("large", 80, 70);
    int n = 0;
    for (const Case& c : cases) {
        const std::string which = "case " + std::to_string(n);
        const fs::path folder = root / ("cache-" + std::to_string(n++));
        fs::create_directories(folder);
        ArtCache cache(folder.string());
        TaskRunner& tasks = c.sharedFrames ? static_cast<TaskRunner&>(betweenFrames) : inLine;
        PreparedArt art({small, large}, std::nullopt, screen, *assets, c.cache ? &cache : nullptr, tasks, nothingDrawn(),
                        c.firstFrame, c.cached);
        for (const auto& [pic, held] : {std::pair{small, c.smallHeld}, std::pair{large, c.largeHeld}}) {
            std::optional<Raster> made = art.take(key(pic));
            EXPECT_EQ(made.has_value(), held) << which << ", " << *pic.sprite;
            if (made) SDL_FreeSurface(made->surface);
        }
        if (!c.cache) continue;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << which;
        // The large one's entry ends in its pixels as drawn (ARGB): a row of red, then of blue.
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto bytes = static_cast<std::streamoff>(entry.file_size());
            if (bytes < 80 * 70 * 4) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            in.seekg(bytes - 80 * 70 * 4);
            Uint32 row[80];
            in.read(reinterpret_cast<char*>(row), sizeof row);
            EXPECT_EQ(row[0], 0xffff0000u) << which;
            EXPECT_EQ(row[79], 0xff0000ffu) << which;
        }
    }
}

// A large picture that is not held is still held as a tile where it is one see-through
// colour (a dim), the same whether it is rasterised afresh or the cache holds it already;
// otherwise only its cache entry is made.
TEST_F(Prepared, ALargePictureNotHeldIsATileOnlyOfOneSeeThroughColour) {
    struct Case {
        const char* name;
        const char* svg;
        std::optional<Uint32> tile;
    };
    const Case cases[] = {
        {"veil", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2" height="2" fill="#000" fill-opacity="0.5"/></svg>)",
         0x7f000000u},
        {"solid", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2" height="2" fill="#0f0"/></svg>)",
         std::nullopt},
        {"two", nullptr, std::nullopt},
    };
    InlineTasks tasks;
    for (const Case& c : cases) {
        write(c.name, c.svg ? c.svg : twoColours("#f00"));
        const fs::path folder = root / (std::string("cache-") + c.name);
        fs::create_directories(folder);
        ArtCache cache(folder.string());
        const SpriteDraw large = draw(c.name, 80, 70);
        for (const char* pass : {"rasterised", "cached"}) {
            PreparedArt art({large}, std::nullopt, screen, *assets, &cache, tasks, nothingDrawn(), false);
            std::optional<Raster> made = art.take(key(large));
            EXPECT_EQ(made.has_value(), c.tile.has_value()) << c.name << ", " << pass;
            if (made && c.tile) {
                ASSERT_NE(made->surface, nullptr);
                EXPECT_EQ(made->pixels.uniform, c.tile) << c.name << ", " << pass;
                SDL_FreeSurface(made->surface);
            }
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.name;
        }
    }
}

// What was made ready for a scene is drawn from there while that scene shows, and is
// dropped when another scene comes and has not asked for it by its second frame: the
// picture is then rasterised afresh.
TEST_F(Prepared, ASceneChangeDropsWhatWasMadeForOtherScenes) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    InlineTasks tasks;
    const SpriteDraw pic = draw("small", 100, 100);
    for (const auto& [scene, expected] : std::vector<std::pair<std::string, Uint32>>{{"scene 3", 0xff0000u}, {"scene 4", 0x00ff00u}}) {
        write("small", twoColours("#f00"));
        SdlRenderer renderer(sdl, *assets);
        renderer.usePrepared("scene 3", std::make_unique<PreparedArt>(std::vector<SpriteDraw>{pic}, std::nullopt, screen,
                                                                      *assets, nullptr, tasks, nothingDrawn()),
                             true);
        write("small", twoColours("#0f0")); // what a fresh raster would show
        renderer.sceneChanged(scene);
        for (int frame = 0; frame < 2; ++frame) {
            renderer.clear({0, 0, 0, 0});
            renderer.endFrame();
        }
        renderer.clear({0, 0, 0, 0});
        renderer.drawSprite(pic);
        renderer.endFrame();
        EXPECT_EQ(static_cast<const Uint32*>(target->pixels)[10 * target->pitch / 4 + 10] & 0xffffffu, expected) << scene;
    }
}

// What a scene hides at first is uploaded while it shows, once it has settled (half a
// second), up to half a screenful a frame, of which what the frame's own draws made takes
// its share; what is large of it only while the scene's textures leave room for it.
TEST_F(Prepared, HiddenArtIsUploadedOnceItsSceneSettledWithinTheFramesShareAndTheRoom) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    InlineTasks tasks;
    const SpriteDraw hidden = draw("small", 60, 60), shownNow = draw("other", 100, 80);
    const auto frame = [](SdlRenderer& renderer, std::vector<SpriteDraw> draws = {}) {
        renderer.clear({0, 0, 0, 255});
        for (const SpriteDraw& d : draws) renderer.drawSprite(d);
        renderer.endFrame();
    };
    for (const bool drawnThatFrame : {false, true}) {
        SdlRenderer renderer(sdl, *assets);
        renderer.sceneChanged("scene 3");
        renderer.usePrepared("scene 3", std::make_unique<PreparedArt>(std::vector<SpriteDraw>{hidden}, std::nullopt,
                                                                      screen, *assets, nullptr, tasks, nothingDrawn()),
                             false);
        for (int n = 1; n < artbudget::settleFrames; ++n) frame(renderer);
        EXPECT_FALSE(renderer.hasTexture(key(hidden))) << "not before the scene settled";
        frame(renderer, drawnThatFrame ? std::vector<SpriteDraw>{shownNow} : std::vector<SpriteDraw>{});
        EXPECT_EQ(renderer.hasTexture(key(hidden)), !drawnThatFrame) << "a frame that made more than its share";
        frame(renderer);
        EXPECT_TRUE(renderer.hasTexture(key(hidden))) << drawnThatFrame;
    }
    // With a cache it is only there: read into its texture ahead where it is large and
    // three screens of the scene's own leave room; at its showing where they do not, and
    // where it is small.
    const fs::path folder = root / "cache";
    fs::create_directories(folder);
    const ArtCache cache(folder.string());
    const SpriteDraw large = draw("large", 90, 90), smallToo = draw("other", 30, 30);
    const std::vector<SpriteDraw> screenfuls{draw("small", 100, 100), draw("other", 100, 100), draw("large", 100, 100)};
    for (const bool full : {false, true}) {
        SdlRenderer renderer(sdl, *assets);
        renderer.useCache(&cache);
        renderer.useTasks(tasks);
        renderer.sceneChanged("scene 3");
        renderer.usePrepared("scene 3", std::make_unique<PreparedArt>(std::vector<SpriteDraw>{large, smallToo},
                                                                      std::nullopt, screen, *assets, &cache, tasks,
                                                                      nothingDrawn(), false),
                             false);
        if (full) frame(renderer, screenfuls); // three screens of its own
        for (int n = full ? 1 : 0; n < artbudget::settleFrames + 2; ++n) frame(renderer);
        EXPECT_EQ(renderer.hasTexture(key(large)), !full) << full;
        EXPECT_FALSE(renderer.hasTexture(key(smallToo))) << full;
    }
}

// A scene named ahead again by the next one (the loading screen, from the menu and then
// from the cross-promotion screen) keeps all that was made ready for it: what it hides at
// first as well as its first frame's art, uploaded once it shows and has settled.
TEST_F(Prepared, AllThatIsMadeReadyForASceneNamedAgainIsKept) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    InlineTasks tasks;
    const fs::path folder = root / "cache";
    fs::create_directories(folder);
    const ArtCache cache(folder.string());
    const SpriteDraw first = draw("small", 30, 30), hidden = draw("large", 90, 90);
    for (const bool namedAgain : {true, false}) {
        SdlRenderer renderer(sdl, *assets);
        renderer.useCache(&cache);
        renderer.useTasks(tasks);
        renderer.sceneChanged("scene 1");
        for (const auto& [pic, firstFrame] : {std::pair{first, true}, std::pair{hidden, false}}) {
            renderer.usePrepared("loadingscene",
                                 std::make_unique<PreparedArt>(std::vector<SpriteDraw>{pic}, std::nullopt, screen, *assets,
                                                               &cache, tasks, nothingDrawn(), firstFrame),
                                 firstFrame);
        }
        renderer.sceneChanged("more game scene");
        if (namedAgain) {
            EXPECT_TRUE(renderer.keepPrepared("loadingscene"));
        }
        for (int n = 0; n < 3; ++n) {
            renderer.clear({0, 0, 0, 255});
            renderer.endFrame();
        }
        renderer.sceneChanged("loadingscene");
        for (int n = 0; n < artbudget::settleFrames + 2; ++n) {
            renderer.clear({0, 0, 0, 255});
            renderer.endFrame();
        }
        EXPECT_EQ(renderer.hasTexture(key(hidden)), namedAgain);
        EXPECT_EQ(renderer.hasHiddenPrepared("loadingscene"), namedAgain) << "not made ready again";
    }
}

// A picture the art cache holds is drawn from it as it was drawn when rasterised: opaque,
// see-through, and of one see-through colour.
TEST_F(Prepared, ACachedPictureDrawsAsItDidWhenRasterised) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    InlineTasks tasks;
    const std::pair<const char*, std::string> cases[] = {
        {"opaque", twoColours("#f00")},
        {"see-through", twoColours("#f008")},
        {"veil", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2" height="2" fill="#036" fill-opacity="0.5"/></svg>)"},
    };
    for (const auto& [name, svg] : cases) {
        write(name, svg);
        const fs::path folder = root / (std::string("cache-") + name);
        fs::create_directories(folder);
        const ArtCache cache(folder.string());
        const SpriteDraw pic = draw(name, 90, 70);
        std::vector<Uint32> drawn[2];
        for (std::vector<Uint32>& pixels : drawn) {
            SdlRenderer renderer(sdl, *assets);
            renderer.useCache(&cache);
            renderer.useTasks(tasks);
            renderer.clear({200, 200, 200, 255});
            renderer.drawSprite(pic);
            renderer.endFrame();
            pixels = shown();
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << name;
        EXPECT_EQ(drawn[0], drawn[1]) << name;
    }
}

// A large picture made ready for the next scene only in the cache is read from there into
// its texture while the current scene shows, a background laid over the clear as well as
// see-through art, and the next scene's first frame draws it as rasterised.
TEST_F(Prepared, ALargePictureOnlyCachedIsUploadedAheadFromTheCache) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    InlineTasks tasks;
    write("backdrop", twoColours("#f008"));
    const std::optional<Colour> clear = Colour{0, 255, 0, 255};
    for (const SpriteDraw& pic : {draw("backdrop", 100, 100), draw("large", 80, 70)}) {
        const std::string which = *pic.sprite;
        const fs::path folder = root / ("cache-" + which);
        fs::create_directories(folder);
        const ArtCache cache(folder.string());
        const std::string k = SdlRenderer::keyFor(pic, screen, clear).text();
        std::vector<Uint32> drawn[2];
        for (const bool ahead : {true, false}) {
            SdlRenderer renderer(sdl, *assets);
            renderer.useTasks(tasks);
            if (ahead) {
                renderer.useCache(&cache); // else rasterised afresh, to compare with
                auto art = std::make_unique<PreparedArt>(std::vector<SpriteDraw>{pic}, clear, screen, *assets, &cache, tasks,
                                                         nothingDrawn());
                EXPECT_FALSE(art->take(k)) << which << ": only in the cache";
                art = std::make_unique<PreparedArt>(std::vector<SpriteDraw>{pic}, clear, screen, *assets, &cache, tasks,
                                                    nothingDrawn());
                renderer.sceneChanged("scene 2");
                renderer.usePrepared("scene 3", std::move(art), true);
                for (int frame = 0; frame < 3; ++frame) {
                    renderer.clear({0, 0, 0, 255});
                    renderer.endFrame();
                }
                EXPECT_TRUE(renderer.hasTexture(k)) << which;
                renderer.sceneChanged("scene 3");
            }
            renderer.clear(*clear);
            renderer.drawSprite(pic);
            renderer.endFrame();
            drawn[ahead ? 0 : 1] = shown();
        }
        EXPECT_EQ(drawn[0], drawn[1]) << which;
        EXPECT_NE(drawn[0][0] & 0xffffffu, 0u) << which << ": drawn";
    }
}

} // namespace burger::test
