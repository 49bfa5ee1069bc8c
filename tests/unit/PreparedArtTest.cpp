#include "backend/TaskRunner.hpp"
#include "backend/sdl/ArtCache.hpp"
#include "backend/sdl/PreparedArt.hpp"
#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// Runs each task at once, counting them.
class CountedTasks : public TaskRunner {
public:
    void post(std::function<void()> task) override {
        ++posted;
        task();
    }
    int posted = 0;
};

// Two pictures on a 400 x 200 screen, an art folder and an empty art cache of their own.
class PreparedArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("burger-prepared-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "art");
        fs::create_directories(root / "cache");
        std::ofstream(root / "art" / "red.svg") << R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#f00"/></svg>)";
        std::ofstream(root / "art" / "blue.svg") << R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1" fill="#00f"/></svg>)";
        assets = std::make_unique<Assets>(root.string());
        cache = std::make_unique<ArtCache>((root / "cache").string());
        draws = {draw(red, {100, 50}, {80, 40}), draw(blue, {40, 40}, {30, 30})};
    }
    void TearDown() override { fs::remove_all(root); }

    static SpriteDraw draw(const std::string& sprite, Vec2 centre, Vec2 size) {
        return {&sprite, centre, size, size, 0, 1, 1, true};
    }
    std::string key(std::size_t i) const { return SdlRenderer::keyFor(draws[i], screen, std::nullopt).text(); }

    // Prepares both pictures, takes them, and says how many tasks that posted.
    int prepareAndTake(PreparedArt::Cached cached) {
        CountedTasks tasks;
        PreparedArt art(draws, std::nullopt, screen, *assets, cache.get(), tasks,
                        [](const std::string&) { return false; }, true, cached);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const auto raster = art.take(key(i));
            EXPECT_TRUE(raster && raster->surface) << key(i);
            if (raster) SDL_FreeSurface(raster->surface);
        }
        return tasks.posted;
    }

    const std::string red = "red";
    const std::string blue = "blue";
    const SDL_Point screen{400, 200}; // both small on it: held, not only cached
    fs::path root;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<ArtCache> cache;
    std::vector<SpriteDraw> draws;
};

} // namespace

// At start-up what the cache holds is read back on the spot, so no worker has to start
// for it; what it lacks is still rasterised on the tasks.
TEST_F(PreparedArtTest, CachedArtIsReadOnTheSpotOnlyWhenAskedAndTheRestGoesToTheTasks) {
    EXPECT_EQ(prepareAndTake(PreparedArt::Cached::Now), 2);     // nothing cached yet
    EXPECT_EQ(prepareAndTake(PreparedArt::Cached::Now), 0);     // both read back at once
    EXPECT_EQ(prepareAndTake(PreparedArt::Cached::OnTasks), 2); // read back, on the tasks
    fs::remove_all(root / "cache");
    fs::create_directories(root / "cache");
    EXPECT_EQ(prepareAndTake(PreparedArt::Cached::Now), 2); // an emptied cache: all on the tasks again
}

// Where the tasks wait for the drawing thread, a picture taken before its task ran is
// made there and then, alone: the draw waits for no picture posted before it, and those
// still wait for their frames.
TEST_F(PreparedArtTest, APictureTakenBeforeItsTaskRanIsMadeAtOnceWhereTasksWaitForTheCaller) {
    FrameTasks tasks;
    PreparedArt art(draws, std::nullopt, screen, *assets, nullptr, tasks, [](const std::string&) { return false; });
    ASSERT_EQ(tasks.waiting(), 2u);
    EXPECT_FALSE(art.takeReady());
    const auto raster = art.take(key(1)); // the smaller, posted last
    ASSERT_TRUE(raster && raster->surface);
    SDL_FreeSurface(raster->surface);
    EXPECT_FALSE(art.takeReady()) << "the larger, posted before it, is not made on the way";
    while (tasks.runOneWaiting()) {
    }
    const auto ready = art.takeReady();
    ASSERT_TRUE(ready && ready->raster && ready->raster->surface);
    EXPECT_EQ(ready->key, key(0));
    SDL_FreeSurface(ready->raster->surface);
    EXPECT_FALSE(art.takeReady()) << "the smaller's task made nothing twice";
}

// Read back on the spot or rasterised afresh, a picture is the same pixels.
TEST_F(PreparedArtTest, ARasterReadBackOnTheSpotIsTheOneRasterised) {
    CountedTasks tasks;
    const auto none = [](const std::string&) { return false; };
    PreparedArt fresh(draws, std::nullopt, screen, *assets, cache.get(), tasks, none, true, PreparedArt::Cached::Now);
    PreparedArt cached(draws, std::nullopt, screen, *assets, cache.get(), tasks, none, true, PreparedArt::Cached::Now);
    EXPECT_EQ(tasks.posted, 2);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const auto a = fresh.take(key(i));
        const auto b = cached.take(key(i));
        ASSERT_TRUE(a && a->surface && b && b->surface);
        EXPECT_EQ(a->pixels.opaque, b->pixels.opaque);
        ASSERT_EQ(a->surface->w, b->surface->w);
        ASSERT_EQ(a->surface->h, b->surface->h);
        for (int y = 0; y < a->surface->h; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(a->surface->pixels) + y * a->surface->pitch,
                                  static_cast<const Uint8*>(b->surface->pixels) + y * b->surface->pitch,
                                  static_cast<std::size_t>(a->surface->w) * 4),
                      0)
                << key(i) << " row " << y;
        }
        SDL_FreeSurface(a->surface);
        SDL_FreeSurface(b->surface);
    }
}

// Where tasks share the drawing thread's frames, a picture taller than a band is made a
// band a task, so that no frame waits for all of it, and comes out the whole raster; left
// early, what is left of it is given up.
TEST_F(PreparedArtTest, WhereTasksShareFramesALargePictureIsMadeABandATask) {
    const std::string stripes = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 200">)"
                                R"(<rect width="60" height="70" fill="#f00" fill-opacity="0.5"/>)"
                                R"(<rect y="70" width="60" height="130" fill="#0a0"/></svg>)";
    std::ofstream(root / "art" / "stripes.svg") << stripes;
    const std::string name = "stripes";
    const SDL_Point tall{600, 2000};
    const std::vector<SpriteDraw> large{draw(name, {300, 1000}, {600, 2000})};
    const std::string text = SdlRenderer::keyFor(large[0], tall, std::nullopt).text();
    const auto none = [](const std::string&) { return false; };
    FrameTasks tasks;
    {
        PreparedArt art(large, std::nullopt, tall, *assets, nullptr, tasks, none, false);
        int ran = 0;
        while (tasks.runOneWaiting()) {
            ++ran;
            EXPECT_LE(tasks.waiting(), 1u) << "a band at a time";
        }
        EXPECT_GT(ran, 2);
        const auto made = art.take(text);
        ASSERT_TRUE(made && made->surface);
        const Raster whole = rasteriseSprite(stripes, SpriteKey::of(name, 600, 2000), nullptr);
        ASSERT_TRUE(whole.surface);
        ASSERT_EQ(made->surface->h, 2000);
        for (int y = 0; y < 2000; ++y) {
            ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(made->surface->pixels) + y * made->surface->pitch,
                                  static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch, 600 * 4),
                      0)
                << "row " << y;
        }
        EXPECT_EQ(made->pixels.opaque, whole.pixels.opaque);
        EXPECT_TRUE(SDL_RectEquals(&made->pixels.opaqueCore, &whole.pixels.opaqueCore));
        SDL_FreeSurface(made->surface);
        SDL_FreeSurface(whole.surface);
    }
    {
        auto art = std::make_unique<PreparedArt>(large, std::nullopt, tall, *assets, nullptr, tasks, none, false);
        EXPECT_TRUE(tasks.runOneWaiting());
        art.reset();
        EXPECT_TRUE(tasks.runOneWaiting()); // finds nobody waiting
        EXPECT_EQ(tasks.waiting(), 0u);
    }
    {
        // Drawn before its bands are all made: the rest of it at once, and its task ends.
        PreparedArt art(large, std::nullopt, tall, *assets, nullptr, tasks, none, false);
        EXPECT_TRUE(tasks.runOneWaiting());
        const auto made = art.take(text);
        ASSERT_TRUE(made && made->surface);
        EXPECT_EQ(made->surface->h, 2000);
        SDL_FreeSurface(made->surface);
        EXPECT_LE(tasks.waiting(), 1u);
        while (tasks.runOneWaiting()) {
        }
    }
}

} // namespace burger::test
