#include "TestWorld.hpp"

#include "backend/headless/Screenshot.hpp"
#include "backend/sdl/ArtCheck.hpp"
#include "platform/RestingHint.hpp"
#include "platform/SceneCheck.hpp"
#include "platform/SceneDrawer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

std::string svgOf(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)" + body + "</svg>";
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// An assets folder of its own: a good and four bad pictures (two that cost more than a
// picture may), a good and two bad sounds, a good and a bad music loop.
class MediaFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("burger-media-check-" + std::to_string(::getpid()));
        fs::create_directories(root / "art");
        fs::create_directories(root / "sounds");
        write("art/good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)");
        write("art/empty.svg", "");
        write("art/cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8)");
        write("art/shapes.svg", svgOf(repeated(R"(<rect width="8" height="8" fill-opacity="0.1"/>)", 20000)));
        write("art/longpath.svg", svgOf("<path d=\"M0 0" + repeated("L1 1 ", 100000) + "\"/>"));
        write("sounds/good.json", R"({"voices": [{"wave": "sine", "from": 440, "length": 0.1}]})");
        write("sounds/long.json", R"({"voices": [{"wave": "sine", "from": 440, "length": 3600}]})");
        write("sounds/broken.json", R"({"voices": [{"wave": "hum"}]})");
        fs::create_directories(root / "music");
        write("music/good.json", R"({"beats": 2, "parts": [{"notes": "C4 -"}]})");
        write("music/offbeat.json", R"({"beats": 2, "parts": [{"notes": "C4 E4 G4"}]})");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    fs::path root;
};

TEST_F(MediaFolder, TheCheckDrawsEveryPictureAndMakesEverySoundAndNamesEachThatFails) {
    // The good picture drawn at the size a scene would draw it, far past the screen.
    const std::vector<std::string> errors = checkArtAndSounds(Assets(root.string()), {{"good", {5000, 5000}}});
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    ASSERT_EQ(errors.size(), 7u) << all;
    for (const char* name : {"empty.svg", "cut.svg", "shapes.svg: cannot be drawn at 24 x 24 pixels: holds 20000 shapes",
                             "longpath.svg: cannot be drawn at 24 x 24 pixels: holds 200002 coordinates in one path",
                             "long.json", "broken.json", "music/offbeat.json"}) {
        EXPECT_NE(all.find(name), std::string::npos) << name << " in:\n" << all;
    }
    EXPECT_EQ(all.find("good."), std::string::npos) << all;
}

TEST(ArtAndSoundCheck, TheGamesOwnPicturesAndSoundsAllPassAtTheSizesTheScenesDrawThem) {
    TestWorld w;
    const Assets assets(BURGER_ASSET_DIR);
    const SceneCheckReport scenes = checkScenes(assets, w.registry, {});
    EXPECT_GT(scenes.drawnSizes.size(), 100u);
    const std::vector<std::string> errors = checkArtAndSounds(assets, scenes.drawnSizes);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A test run's picture of a scene whose art cannot be drawn ends as bad data, where the
// window would leave the picture out.
TEST_F(MediaFolder, AScreenshotOfArtThatCannotBeDrawnIsAnError) {
    TestWorld w;
    w.files[w.assets.spritePath("empty")] = "";
    w.scene("s", R"({"objects": [{"name": "a", "position": [480, 320], "image": {"sprite": "empty", "size": [40, 40]}}]})");
    w.start("s");
    Screenshot shot(w.assets);
    EXPECT_THROW(shot.save(w.engine->scene(), w.engine->camera(), Pulse{}, Flourishes{}, (root / "a.png").string()), GameError);
}

} // namespace

} // namespace burger::test
