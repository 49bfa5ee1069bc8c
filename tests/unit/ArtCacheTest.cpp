/*
 * Checks a folder-backed cache of drawn pictures, keyed by the art's text and the size asked for:
 * what is stored comes back, damaged entries are refused, and the bounds on size, age and total
 * hold. A test makes an empty folder, opens a cache on it, stores SDL surfaces of a known colour,
 * then asks the cache and looks at the files themselves. Some tests damage an entry at fixed byte
 * offsets, so they depend on its layout: a 40-byte header with four 32-bit sizes from byte 16,
 * then the pixels. A change of that layout means changing these numbers too.
 */
#include "backend/sdl/ArtCache.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// These texts serve as keys and are not drawn: the pixels come from filled(), so a test knows
// their colour without a renderer.
const std::string redSvg = R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#f00"/></svg>)";
const std::string blueSvg = R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#00f"/></svg>)";

// A name used again starts empty, which the tests that count files rely on and which lets one test
// reuse "spoilt" for its cases.
fs::path freshFolder(const std::string& name) {
    // The process id keeps two test runs at once (the plain and the sanitized build) apart.
    const fs::path folder = fs::temp_directory_path() / ("burger-art-cache-test-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The caller frees the surface. Red is the one channel that varies; with 200 the pixel is
// 0x80c86432 as ARGB, which the colouring test expects.
SDL_Surface* filled(int w, int h, Uint8 r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, 100, 50, 128));
    return s;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

// The one file a store adds to the folder.
fs::path storeOne(const ArtCache& cache, const fs::path& folder, const std::string& svg, int w, int h, Uint8 r) {
    // Comparing the folder before and after finds the entry without knowing how the cache names
    // its files. An empty path comes back when the store added nothing.
    const auto before = filesIn(folder);
    SDL_Surface* s = filled(w, h, r);
    cache.store(svg, w, h, s);
    SDL_FreeSurface(s);
    for (const fs::path& p : filesIn(folder)) {
        if (std::find(before.begin(), before.end(), p) == before.end()) {
            return p;
        }
    }
    return {};
}

Uint8 redOf(SDL_Surface* s) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*static_cast<Uint32*>(s->pixels), s->format, &r, &g, &b, &a);
    return r;
}

// Opening for both reading and writing keeps the rest of the file; writing alone would cut it to
// nothing first, and the test would then see a short file rather than a changed one.
void overwrite(const fs::path& file, std::streamoff at, const void* data, std::size_t size) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The largest single allocation SDL makes while `work` runs: a surface is allocated so.
std::size_t largestAllocation(const std::function<void()>& work) {
    // SDL takes plain function pointers, so the replacements cannot capture and reach the real
    // allocator through statics. The maximum starts from 0 at each call.
    static SDL_malloc_func realMalloc;
    static SDL_calloc_func realCalloc;
    static SDL_realloc_func realRealloc;
    static SDL_free_func realFree;
    static std::size_t largest;
    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    largest = 0;
    // Wrapping the allocator SDL already uses keeps earlier allocations safe to free.
    SDL_SetMemoryFunctions(
        [](size_t n) { largest = std::max(largest, n); return realMalloc(n); },
        [](size_t n, size_t size) { largest = std::max(largest, n * size); return realCalloc(n, size); },
        [](void* p, size_t n) { largest = std::max(largest, n); return realRealloc(p, n); },
        [](void* p) { realFree(p); });
    work();
    SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
    return largest;
}

// Loads on another thread, so that a load that blocks fails the test rather than hanging it.
std::optional<SDL_Surface*> loadWithin(const ArtCache& cache, const std::string& svg, int w, int h) {
    // The thread shares the promise and has its own copy of the text, so a load that ends after
    // the wait was given up still has somewhere to put its result.
    auto done = std::make_shared<std::promise<SDL_Surface*>>();
    auto result = done->get_future();
    std::thread([&cache, svg, w, h, done] { done->set_value(cache.load(svg, w, h)); }).detach();
    // No value means the load blocked; a value holding null means it finished and found nothing.
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        return std::nullopt;
    }
    return result.get();
}

} // namespace

TEST(ArtCache, GivesBackWhatWasStoredForTheSamePictureAndSizeOnly) {
    const auto folder = freshFolder("round-trip");
    const ArtCache cache(folder.string());
    const std::string svg = redSvg;

    SDL_Surface* picture = filled(4, 2, 200);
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

    // A picture of a slightly other shape is fitted narrower than the size asked: kept too.
    SDL_Surface* fitted = filled(4, 2, 90);
    // Stored under 5 x 2 but 4 pixels wide: the size asked for finds the entry, while the surface
    // comes back with its own size.
    cache.store(svg, 5, 2, fitted);
    SDL_Surface* fittedBack = cache.load(svg, 5, 2);
    ASSERT_NE(fittedBack, nullptr);
    EXPECT_EQ(fittedBack->w, 4);
    EXPECT_EQ(fittedBack->h, 2);
    SDL_FreeSurface(fittedBack);
    SDL_FreeSurface(fitted);

    SDL_FreeSurface(back);
    SDL_FreeSurface(picture);
    fs::remove_all(folder);
}

// The colouring of an entry is read without the entry being loaded: whether the cache
// holds it, and its one colour (as ARGB) where every pixel is the same or all but a
// rectangle of a see-through colour are clear. An entry whose pixels no longer match
// their checksum is not held, and goes.
TEST(ArtCache, TellsWhetherAnEntryIsOfOneColour) {
    const auto folder = freshFolder("colouring");
    const ArtCache cache(folder.string());
    enum class Paint { One, TwoColours, ClearAround };
    struct Case {
        const char* name;
        Paint paint;
        bool spoilt;
        bool cached;
        std::optional<Uint32> uniform;
        SDL_Rect area;
    };
    // 0x80c86432 is alpha 128, red 200, green 100, blue 50, the colour filled() paints. Where only
    // a rectangle is painted, area is that rectangle and not the whole 40 x 70.
    const Case cases[] = {
        {"one colour", Paint::One, false, true, 0x80c86432u, {0, 0, 40, 70}},
        {"two colours", Paint::TwoColours, false, true, std::nullopt, {0, 0, 0, 0}},
        {"one colour, clear around it", Paint::ClearAround, false, true, 0x80c86432u, {5, 10, 30, 50}},
        {"spoilt pixels", Paint::One, true, false, std::nullopt, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string svg = redSvg + c.name;
        SDL_Surface* s = filled(40, 70, 200);
        if (c.paint == Paint::TwoColours) {
            // The one other pixel is the last of the picture, so the whole of it must be looked at
            // to find it.
            const SDL_Rect corner{39, 69, 1, 1};
            SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 1, 2, 3, 4));
        } else if (c.paint == Paint::ClearAround) {
            const SDL_Rect clear{0, 0, 40, 70}, kept{5, 10, 30, 50};
            SDL_Surface* dim = SDL_DuplicateSurface(s);
            SDL_FillRect(s, &clear, 0);
            // Without this the copy would be blended by its alpha of 128, and red 200 would arrive
            // as about 100 on the cleared surface.
            SDL_SetSurfaceBlendMode(dim, SDL_BLENDMODE_NONE);
            SDL_Rect to = kept;
            SDL_BlitSurface(dim, &kept, s, &to);
            SDL_FreeSurface(dim);
        }
        const auto before = filesIn(folder);
        cache.store(svg, 40, 70, s);
        SDL_FreeSurface(s);
        if (c.spoilt) {
            for (const fs::path& p : filesIn(folder)) {
                const std::uint32_t other = 0x01020304u;
                // Byte 48 is past the 40-byte header, in the third pixel (8 / 4 = 2 pixels before
                // it). Only the file that was not there before is touched.
                if (std::find(before.begin(), before.end(), p) == before.end()) overwrite(p, 48, &other, sizeof other);
            }
        }
        const ArtCache::Colouring looks = cache.colouring(svg, 40, 70);
        EXPECT_EQ(looks.cached, c.cached) << c.name;
        EXPECT_EQ(looks.uniform, c.uniform) << c.name;
        EXPECT_EQ((std::array<int, 4>{looks.area.x, looks.area.y, looks.area.w, looks.area.h}),
                  (std::array<int, 4>{c.area.x, c.area.y, c.area.w, c.area.h}))
            << c.name;
        if (c.cached) {
            EXPECT_EQ(looks.pixelsW, 40) << c.name;
            EXPECT_EQ(looks.pixelsH, 70) << c.name;
        }
    }
    EXPECT_FALSE(cache.colouring(blueSvg, 40, 70).cached) << "never stored";
    EXPECT_EQ(filesIn(folder).size(), 3u) << "the spoilt entry is removed";
    fs::remove_all(folder);
}

// Whatever has taken an entry's place is not shown, costs no large allocation and does
// not hold up the start; a plain file that is not what its name says is removed, and a
// new store puts the right picture back whenever only a file stands in the way.
TEST(ArtCache, IgnoresWhatIsNotTheEntryItsNameSays) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& entry, const fs::path& other, const fs::path& aside)> spoil;
        bool removed;    // the spoilt file is gone after the load
        bool restorable; // a store puts the right picture back
    };
    // As 32-bit pixels this would be 20000 x 20000 x 4 = 1.6 billion bytes, so a load that
    // believed the header would show up in largestAllocation. All 16 bytes replace both size
    // pairs; 8 bytes at offset 24 replace the second pair alone.
    const std::int32_t huge[4] = {20000, 20000, 20000, 20000};
    const Case cases[] = {
        {"another picture of the same size", [](auto& entry, auto& other, auto&) { fs::copy_file(other, entry, fs::copy_options::overwrite_existing); }, true, true},
        {"a header claiming 20000 x 20000", [&](auto& entry, auto&, auto&) { overwrite(entry, 16, huge, sizeof huge); }, true, true},
        {"a header naming a narrower picture", [](auto& entry, auto&, auto&) { const std::int32_t w = 3; overwrite(entry, 16, &w, sizeof w); }, true, true},
        {"a header naming a lower picture", [](auto& entry, auto&, auto&) { const std::int32_t h = 1; overwrite(entry, 20, &h, sizeof h); }, true, true},
        {"a header claiming its drawn size only", [&](auto& entry, auto&, auto&) { overwrite(entry, 24, huge, 8); }, true, true},
        {"a truncated entry", [](auto& entry, auto&, auto&) { fs::resize_file(entry, fs::file_size(entry) - 5); }, true, true},
        {"changed pixels", [](auto& entry, auto&, auto&) { const char x = 7; overwrite(entry, static_cast<std::streamoff>(fs::file_size(entry)) - 1, &x, 1); }, true, true},
        {"a longer file", [](auto& entry, auto&, auto&) { fs::resize_file(entry, fs::file_size(entry) + 4); }, true, true},
        {"a FIFO", [](auto& entry, auto&, auto&) { fs::remove(entry); ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }, false, true},
        {"a folder", [](auto& entry, auto&, auto&) { fs::remove(entry); fs::create_directory(entry); }, false, false},
        {"a symlink to a good entry", [](auto& entry, auto&, auto& aside) { fs::rename(entry, aside); fs::create_symlink(aside, entry); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = freshFolder("spoilt");
        const auto aside = freshFolder("aside") / "entry";
        const ArtCache cache(folder.string());
        const fs::path entry = storeOne(cache, folder, redSvg, 4, 2, 200);
        const fs::path other = storeOne(cache, folder, blueSvg, 4, 2, 10);
        ASSERT_FALSE(entry.empty());
        ASSERT_FALSE(other.empty());
        c.spoil(entry, other, aside);

        std::optional<SDL_Surface*> loaded;
        const std::size_t largest = largestAllocation([&] { loaded = loadWithin(cache, redSvg, 4, 2); });
        ASSERT_TRUE(loaded.has_value()) << "the load blocked";
        EXPECT_EQ(*loaded, nullptr);
        // A right 4 x 2 entry needs 4 x 2 x 4 = 32 bytes of pixels, so 1 MiB leaves room for small
        // work and none for the claimed size.
        EXPECT_LT(largest, 1u << 20);
        // symlink_status looks at the link itself, not at what it points to.
        EXPECT_EQ(fs::exists(fs::symlink_status(entry)), !c.removed);

        SDL_Surface* picture = filled(4, 2, 200);
        cache.store(redSvg, 4, 2, picture);
        SDL_FreeSurface(picture);
        SDL_Surface* back = cache.load(redSvg, 4, 2);
        EXPECT_EQ(back != nullptr, c.restorable);
        if (back) {
            EXPECT_EQ(redOf(back), 200);
            SDL_FreeSurface(back);
        }
        for (const fs::path& p : filesIn(folder)) {
            EXPECT_NE(p.extension(), ".part") << "a failed write leaves its temporary: " << p;
        }
        fs::remove_all(folder);
        fs::remove_all(aside.parent_path());
    }
}

TEST(ArtCache, RemovesTemporariesLeftOverAMinuteAgoAtTheStart) {
    const auto folder = freshFolder("leftovers");
    const fs::path old = folder / "0123456789abcdef-4x2.art.99-0.part";
    const fs::path young = folder / "0123456789abcdef-4x2.art.99-1.part";
    std::ofstream(old) << "half";
    std::ofstream(young) << "half";
    // Past the one-minute limit by a minute; the other file keeps the time it was just written.
    // The cache clears up in its constructor, so both must exist before it.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const ArtCache cache(folder.string());
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(young)) << "another run may be writing it";
    fs::remove_all(folder);
}

TEST(ArtCache, EvictsTheOldestEntriesPastItsBound) {
    const auto folder = freshFolder("eviction");
    const std::uintmax_t entry = 40 + 16 * 16 * 4;
    // An entry is 40 + 1024 = 1064 bytes and the bound 3192, so the fourth store (4256 in all)
    // must drop one and the fifth another.
    const ArtCache cache(folder.string(), 3 * entry);
    std::vector<std::string> svgs;
    for (int i = 0; i < 5; ++i) {
        svgs.push_back(redSvg + std::string(static_cast<std::size_t>(i), ' '));
        const fs::path stored = storeOne(cache, folder, svgs.back(), 16, 16, 200);
        ASSERT_FALSE(stored.empty());
        // Apart in time, as stores on a real run are.
        fs::last_write_time(stored, fs::file_time_type::clock::now() - std::chrono::minutes(10 - i));
    }
    std::uintmax_t total = 0;
    for (const fs::path& p : filesIn(folder)) {
        total += fs::file_size(p);
    }
    EXPECT_LE(total, 3 * entry);
    EXPECT_EQ(filesIn(folder).size(), 3u);
    for (int i = 0; i < 5; ++i) {
        SDL_Surface* back = cache.load(svgs[static_cast<std::size_t>(i)], 16, 16);
        // Picture 0 was stamped ten minutes back and picture 4 six, so 0 and 1 go and 2 to 4 stay.
        EXPECT_EQ(back != nullptr, i >= 2) << "picture " << i;
        SDL_FreeSurface(back);
    }
    // Eviction also counts what the folder already held at the start.
    const ArtCache smaller(folder.string(), entry);
    EXPECT_EQ(filesIn(folder).size(), 1u);
    fs::remove_all(folder);
}

TEST(ArtCache, NeverWritesOrLooksForPicturesBeyondItsBound) {
    const auto folder = freshFolder("huge");
    const ArtCache cache(folder.string());
    // The surface really has the size it is stored under, so the side one past maxSide is the sole
    // reason to refuse it.
    SDL_Surface* wide = filled(ArtCache::maxSide + 1, 2, 200);
    cache.store(redSvg, ArtCache::maxSide + 1, 2, wide);
    SDL_FreeSurface(wide);
    SDL_Surface* small = filled(4, 2, 200);
    cache.store(redSvg, 100000, 100000, small);
    cache.store(redSvg, 0, 2, small);
    // The 4 x 2 picture falls short of 8 x 4 on both sides, unlike the accepted 5 x 2 case, which
    // matched in height.
    cache.store(redSvg, 8, 4, small); // not the size it claims to be
    SDL_FreeSurface(small);
    EXPECT_TRUE(filesIn(folder).empty());
    EXPECT_EQ(cache.load(redSvg, 100000, 100000), nullptr);
    fs::remove_all(folder);
}

TEST(ArtCache, KeepsToTheUsersOwnDataFolder) {
    const char* had = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate getenv's pointer. No value stands for a
    // variable that was not set, so the end can unset it rather than leave it empty.
    const std::optional<std::string> saved = had ? std::optional<std::string>(had) : std::nullopt;
    const auto home = freshFolder("data-home");

    ::setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(ArtCache::userFolder(), "") << "SDL would give a folder at the root";
    ::setenv("XDG_DATA_HOME", "burger-art-cache-relative", 1);
    EXPECT_EQ(ArtCache::userFolder(), "");
    EXPECT_FALSE(fs::exists("burger-art-cache-relative"));
    fs::remove_all("burger-art-cache-relative");
    ::setenv("XDG_DATA_HOME", "/", 1);
    EXPECT_EQ(ArtCache::userFolder(), "");
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::string folder = ArtCache::userFolder();
    // rfind from position 0 is a starts-with test, and the slash makes it mean inside home, not a
    // neighbour with a longer name.
    EXPECT_EQ(folder.rfind(home.string() + "/", 0), 0u) << folder;
    EXPECT_TRUE(fs::is_directory(folder));

    // The environment belongs to the whole process, so later tests would see the changed folder.
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(home);
}

} // namespace burger::test
