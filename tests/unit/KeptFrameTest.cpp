#include "backend/sdl/KeptFrame.hpp"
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

constexpr int width = 96, height = 64;

struct Placed {
    std::string sprite;
    Vec2 centre;
    float size;
    float rotation = 0.0f;
    float opacity = 1.0f;
};

// A frame: the clear's colour, then its pictures in order (a picture named "*" is a
// particle, a white star).
struct Frame {
    Colour clear;
    std::vector<Placed> pictures;
};

const Frame still{{20, 30, 40, 255},
                  {{"wall", {48, 32}, 60}, {"box", {30, 30}, 20}, {"glass", {40, 34}, 24}, {"box", {70, 40}, 16}}};

struct Change {
    const char* name;
    std::function<Frame(Frame)> change;
};

const Change changes[] = {
    {"Nothing", [](Frame f) { return f; }},
    {"OneMoves", [](Frame f) { f.pictures[1].centre.x += 5; return f; }},
    {"OneTurns", [](Frame f) { f.pictures[2].rotation = 30; return f; }},
    {"OneFades", [](Frame f) { f.pictures[2].opacity = 0.4f; return f; }},
    {"OneGoes", [](Frame f) { f.pictures.erase(f.pictures.begin() + 2); return f; }},
    {"OneComes", [](Frame f) { f.pictures.insert(f.pictures.begin() + 1, {"glass", {60, 20}, 14}); return f; }},
    {"TwoChangePlaces", [](Frame f) { std::swap(f.pictures[1], f.pictures[2]); return f; }},
    {"OneMovesOffTheEdge", [](Frame f) { f.pictures[3].centre = {95, 63}; return f; }},
    {"TheClearChanges", [](Frame f) { f.clear = {200, 10, 10, 255}; return f; }},
    {"ParticlesEverywhere",
     [](Frame f) {
         for (int k = 0; k < 40; ++k) {
             f.pictures.push_back({"*", {static_cast<float>(k * 7 % width), static_cast<float>(k * 11 % height)}, 5});
         }
         return f;
     }},
    {"MostOfItMoves",
     [](Frame f) {
         f.pictures[0].centre.x += 3;
         return f;
     }},
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// The window's draw code on a software screen, through a kept frame or straight.
class Screen {
public:
    Screen(const Assets& assets, std::optional<KeptFrame::Keeping> keeping)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)), renderer_(std::make_unique<SdlRenderer>(sdl_, assets)) {
        if (keeping) kept_ = std::make_unique<KeptFrame>(sdl_, *renderer_, *keeping);
    }
    ~Screen() {
        kept_.reset();
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    void show(const Frame& frame) {
        Renderer& r = kept_ ? static_cast<Renderer&>(*kept_) : *renderer_;
        r.clear(frame.clear);
        for (const Placed& p : frame.pictures) {
            if (p.sprite == "*") {
                r.drawParticle("star", p.centre, p.size, {255, 255, 255, 255});
            } else {
                r.drawSprite({&p.sprite, p.centre, {p.size, p.size}, {p.size, p.size}, p.rotation, p.opacity, 1.0f,
                              true});
            }
        }
        if (kept_) {
            kept_->finish();
        } else {
            r.endFrame();
        }
        SDL_RenderPresent(sdl_);
    }
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> out(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            std::memcpy(&out[static_cast<std::size_t>(y) * width], static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch,
                        width * 4);
        }
        return out;
    }
    const KeptFrame& kept() const { return *kept_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<KeptFrame> kept_;
};

class KeptFrameTest : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("burger-kept-frame-" + std::to_string(::getpid()) + "-" +
                std::to_string(std::hash<std::string>{}(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        fs::create_directories(root / "art");
        // Opaque, see-through at the edges, and see-through all over.
        write("wall", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="#c84"/></svg>)");
        write("box", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="4" fill="#2a6"/></svg>)");
        write("glass", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect x="1" width="6" height="8" fill="#36f" fill-opacity="0.5"/></svg>)");
        assets = std::make_unique<Assets>(root.string());
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / "art" / (name + ".svg"), std::ios::binary) << text;
    }

    fs::path root;
    std::unique_ptr<Assets> assets;
};

} // namespace

// However a frame changes from the one before, kept on screen or in a texture, what it
// shows is pixel for pixel what drawing it whole shows; and where little changes, little
// of it is redrawn.
TEST_P(KeptFrameTest, ShowsWhatTheFrameDrawnWholeShowsRedrawingOnlyWhereItChanged) {
    const Frame after = GetParam().change(still);
    Screen whole(*assets, std::nullopt);
    whole.show(after);
    for (const KeptFrame::Keeping keeping : {KeptFrame::Keeping::OnScreen, KeptFrame::Keeping::InTexture}) {
        SCOPED_TRACE(keeping == KeptFrame::Keeping::OnScreen ? "on screen" : "in a texture");
        Screen kept(*assets, keeping);
        kept.show(still);
        kept.show(still); // kept from here on, in a texture from the frame after the first
        kept.show(still);
        EXPECT_EQ(kept.kept().redrawnPixels(), 0) << "a frame the same as the one before";
        kept.show(after);
        EXPECT_EQ(kept.pixels(), whole.pixels());
        if (std::string(GetParam().name) == "OneMoves") {
            EXPECT_GT(kept.kept().redrawnPixels(), 0);
            EXPECT_LT(kept.kept().redrawnPixels(), width * height / 4);
        }
        kept.show(still);
        Screen back(*assets, std::nullopt);
        back.show(still);
        EXPECT_EQ(kept.pixels(), back.pixels()) << "and back";
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptFrameTest, testing::ValuesIn(changes),
                         [](const testing::TestParamInfo<Change>& row) { return std::string(row.param.name); });

// A picture at rest is copied at whole pixels and blended by a whole alpha: a move or a
// fade too small to show redraws nothing, and one that shows is redrawn.
TEST_F(KeptFrameTest, RedrawsOnlyWhatMovesOrFadesEnoughToShow) {
    struct Nudge {
        const char* name;
        float dx, opacity;
        bool shows;
    };
    const Nudge nudges[] = {
        {"a fifth of a pixel", 0.2f, 0.5f, false},
        {"past the half pixel", 0.6f, 0.5f, true},
        {"a fade of less than an alpha step", 0.0f, 0.501f, false},
        {"a fade of an alpha step", 0.0f, 0.51f, true},
    };
    for (const Nudge& nudge : nudges) {
        SCOPED_TRACE(nudge.name);
        Frame before = still;
        before.pictures[1].opacity = 0.5f;
        Frame after = still;
        after.pictures[1].centre.x += nudge.dx;
        after.pictures[1].opacity = nudge.opacity;
        Screen whole(*assets, std::nullopt);
        whole.show(after);
        for (const KeptFrame::Keeping keeping : {KeptFrame::Keeping::OnScreen, KeptFrame::Keeping::InTexture}) {
            Screen kept(*assets, keeping);
            for (int k = 0; k < 3; ++k) kept.show(before);
            kept.show(after);
            EXPECT_EQ(kept.pixels(), whole.pixels());
            EXPECT_EQ(kept.kept().redrawnPixels() > 0, nudge.shows);
        }
    }
}

// What moves or fades frame after frame is left out of the texture and drawn over it: every
// frame still shows what it drawn whole shows, and the frames redraw little more than
// what changes. Whether what moves lies under a picture drawn
// after it (redrawn with it) or over all (drawn on its own) makes no difference.
TEST_F(KeptFrameTest, ShowsWhatKeepsChangingOverTheKeptFrame) {
    struct Motion {
        const char* name;
        std::function<void(Frame&, int)> step;
    };
    const Motion motions[] = {
        {"a picture over all fading", [](Frame& f, int k) { f.pictures[3].opacity = 1.0f - 0.03f * static_cast<float>(k); }},
        {"a picture under another moving", [](Frame& f, int k) { f.pictures[1].centre.x += static_cast<float>(k); }},
        {"a picture coming and going",
         [](Frame& f, int k) {
             if (k % 3 != 0) f.pictures.push_back({"glass", {80, 12}, 10, 0.0f, 0.5f});
         }},
    };
    for (const Motion& motion : motions) {
        SCOPED_TRACE(motion.name);
        for (const KeptFrame::Keeping keeping : {KeptFrame::Keeping::OnScreen, KeptFrame::Keeping::InTexture}) {
            SCOPED_TRACE(keeping == KeptFrame::Keeping::OnScreen ? "on screen" : "in a texture");
            Screen kept(*assets, keeping);
            long long redrawn = 0; // in the last 12 frames
            for (int k = 0; k < 24; ++k) {
                Frame frame = still;
                motion.step(frame, k);
                Screen whole(*assets, std::nullopt);
                whole.show(frame);
                kept.show(frame);
                ASSERT_EQ(kept.pixels(), whole.pixels()) << "frame " << k;
                if (k >= 12) redrawn += kept.kept().redrawnPixels();
            }
            EXPECT_LT(redrawn / 12, width * height / 3);
        }
    }
}

} // namespace burger::test
