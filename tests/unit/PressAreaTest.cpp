/*
 * Presses a simulated world at chosen points and checks which object reacts, then measures the
 * press areas of the game's own scenes in millimetres. The interaction tests share a fixture that
 * loads a small hand-made scene, and they read results from the events its probe controllers
 * record. The shape tests skip presses and query the press area's geometry directly. The last test
 * starts every scene in the asset folder and converts each pressable object's area through a
 * phone-sized camera, so a scene edited to hold too small a target fails there.
 */
#include "TestWorld.hpp"

#include "platform/Camera.hpp"
#include "platform/PressArea.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace burger::test {

namespace {

using Events = std::vector<std::string>;

// Small pictures (40 x 40) whose press areas grow to 90 x 90: "small" and "neighbour"
// side by side, their areas overlapping between x 335 and 345; "locked" under a lock
// mark smaller than it; "under" with a panel drawn over its area's lower edge; "placed",
// an item whose own picture is off, its collider left. Each runs its probe's ping at a
// tap, and the items take drags.
const char* smallThings = R"({"objects": [
  {"name": "small", "position": [300, 320], "image": {"sprite": "loading_sparkle", "size": [40, 40]},
   "button": {"run": "dragprobe.ping", "on": "small"}, "controllers": [{"class": "dragprobe"}]},
  {"name": "neighbour", "position": [380, 320], "image": {"sprite": "loading_sparkle", "size": [40, 40]},
   "button": {"run": "probe.ping", "on": "neighbour"}, "controllers": [{"class": "probe"}]},
  {"name": "locked", "position": [600, 320], "image": {"sprite": "loading_sparkle", "size": [40, 40]},
   "button": {"run": "probe.ping", "on": "locked"}, "controllers": [{"class": "probe"}]},
  {"name": "lock", "position": [600, 320], "image": {"sprite": "lock", "size": [30, 30]}},
  {"name": "under", "position": [800, 320], "image": {"sprite": "loading_sparkle", "size": [40, 40]},
   "button": {"run": "probe.ping", "on": "under"}, "controllers": [{"class": "probe"}]},
  {"name": "panel", "position": [800, 380], "image": {"sprite": "item_panel", "size": [100, 40]}},
  {"name": "placed", "position": [300, 500], "image": {"sprite": "loading_sparkle", "size": [40, 40], "enabled": false},
   "collider": {"box": [40, 40]}, "button": {"run": "dragprobe.ping", "on": "placed"},
   "controllers": [{"class": "dragprobe"}]}
]})";

// One tap, in world units, with the pings it must cause; an empty list means that the tap reaches
// no button.
struct Press {
    const char* name;
    Vec2 at;
    Events taps; // what a tap there runs
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's
// bytes.
void PrintTo(const Press& p, std::ostream* os) { *os << p.name; }

// Serves both TEST_P and TEST_F. Only the TEST_P cases have a parameter, so neither the fixture
// nor the TEST_F bodies may call GetParam().
class PressAreas : public ::testing::TestWithParam<Press> {
protected:
    void SetUp() override {
        w.scene("s", smallThings);
        w.start("s").camera().setViewport(1920, 1280);
        w.frames(1);
        // Drops whatever was recorded while the scene started, so that each test compares only
        // what its own presses caused.
        takeEvents();
    }
    // Presses and releases at one point with no frame between, so a ping has to come from the
    // input calls themselves.
    void tap(Vec2 world) {
        w.press(world);
        w.release(world);
    }
    TestWorld w;
};

// The nearer picture is judged from the pictures' edges. At x 338 the first picture, ending at
// 320, is 18 away and the second, starting at 360, is 22 away; at 342 the distances swap. At 340
// both are 20 away and the object listed later in the scene wins.
TEST_P(PressAreas, APressBesideASmallPictureReachesIt) {
    tap(GetParam().at);
    EXPECT_EQ(takeEvents("ping"), GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(
    PressAreas, PressAreas,
    ::testing::Values(Press{"OnThePicture", {300, 320}, {"ping small"}},
                      Press{"BelowThePictureWithinItsArea", {300, 362}, {"ping small"}},
                      Press{"JustOutsideItsArea", {300, 368}, {}},
                      // Where two areas overlap, the picture nearer the finger wins.
                      Press{"NearerTheFirstPicture", {338, 320}, {"ping small"}},
                      Press{"NearerTheSecondPicture", {342, 320}, {"ping neighbour"}},
                      Press{"AsNearToBothTheUpperOne", {340, 320}, {"ping neighbour"}},
                      // The lock mark covers the item's centre: none of its area is left.
                      Press{"BesideALockMarkWithinTheItemsArea", {640, 320}, {}},
                      // What lies over an area still takes the presses it covers.
                      Press{"OnAPanelOverTheArea", {800, 362}, {}},
                      Press{"AboveThePanelWithinTheArea", {800, 357}, {"ping under"}},
                      // A placed item, its picture off, keeps only its own collider.
                      Press{"OnAnInvisibleItemsCollider", {315, 500}, {"ping placed"}},
                      Press{"BesideAnInvisibleItemsCollider", {330, 500}, {}}),
    [](const ::testing::TestParamInfo<Press>& p) { return std::string(p.param.name); });

TEST_F(PressAreas, ADragBesideASmallItemTakesIt) {
    // The point is 38 left of and 38 above the item's centre: outside the picture, which reaches
    // 20 each way, but inside the area, which reaches 45.
    w.press({262, 282});
    w.move({500, 200});
    w.release({500, 200});
    EXPECT_EQ(takeEvents(), (Events{"drag small", "dragEnd small"}));
}

TEST_F(PressAreas, ATapIsLetGoOfWithinTheObjectsArea) {
    w.press({300, 320});
    w.release({300, 362});
    EXPECT_EQ(takeEvents("ping"), Events{"ping small"}) << "let go of beside the picture, within its area";
    // The second check relies on the first takeEvents having emptied the list; otherwise the
    // earlier ping would show up again.
    w.press({300, 320});
    w.release({300, 368});
    EXPECT_EQ(takeEvents("ping"), Events{}) << "let go of outside its area";
}

// Each object covers a different rule: rotation with uneven scale, a circle off its object's
// position, and a box with one side already long enough.
TEST(PressShapes, AGrownShapeKeepsItsCentreAndTurnsAndScalesWithItsObject) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "turned", "position": [300, 300], "rotation": 90, "scale": [2, 1],
       "image": {"sprite": "loading_sparkle", "size": [40, 20]}, "button": {"run": "probe.ping", "on": "turned"},
       "controllers": [{"class": "probe"}]},
      {"name": "round", "position": [600, 300], "collider": {"circle": 30, "offset": [10, 0]},
       "button": {"run": "probe.ping", "on": "round"}, "controllers": [{"class": "probe"}]},
      {"name": "large", "position": [480, 500], "collider": {"box": [200, 40]},
       "button": {"run": "probe.ping", "on": "large"}, "controllers": [{"class": "probe"}]}
    ]})");
    w.start("s");
    // Drawn 80 long down the screen and 20 across: it grows to 90 both ways.
    const PressShape turned = *PressArea::now(w.object("turned"));
    EXPECT_NEAR(turned.size().x, 90, 1e-3);
    EXPECT_NEAR(turned.size().y, 90, 1e-3);
    EXPECT_TRUE(turned.contains({344, 300}));
    EXPECT_TRUE(turned.contains({300, 344}));
    EXPECT_FALSE(turned.contains({346, 300}));
    // Measured from the picture and not from the grown area: turned, the picture reaches 10 across
    // from x 300, so 330 is 20 beyond its edge. Were the rotation ignored, the point would lie
    // inside it.
    EXPECT_NEAR(PressArea::distanceFromPicture(w.object("turned"), {330, 300}), 20, 1e-3);
    const PressShape round = *PressArea::now(w.object("round"));
    EXPECT_NEAR(round.centre().x, 610, 1e-3);
    EXPECT_TRUE(round.contains({610 + 44, 300}));
    // Shows that a circle grows as a circle. The point is about 45.3 from the centre, just beyond
    // the radius of 45, yet a 90 x 90 box would contain it.
    EXPECT_FALSE(round.contains({610 + 32, 300 + 32}));
    const PressShape large = *PressArea::now(w.object("large"));
    // Only the side shorter than 90 grows; the 200 stays as it is.
    EXPECT_NEAR(large.size().x, 200, 1e-3);
    EXPECT_NEAR(large.size().y, 90, 1e-3);
}

// The phone the areas are measured on: a 6.1-inch one held landscape.
constexpr int phoneWidth = 2532;
constexpr int phoneHeight = 1170;
constexpr float phonePixelsPerInch = 460;
// At 460 pixels an inch this comes to about 163 pixels.
constexpr float smallestSideMm = 9;

// Scene names are the file names without their extension. They are sorted because directory
// iteration has no set order, which keeps the order of failures, and the scene named on a tie, the
// same between runs.
std::vector<std::string> gameScenes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BURGER_ASSET_DIR) + "/scenes")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string mm(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

TEST(GamePressAreas, EveryObjectAChildPressesTakesPressesAtLeast9mmAcrossOnAPhone) {
    Camera phone;
    phone.setViewport(phoneWidth, phoneHeight);
    // Pixels per unit over pixels per inch gives inches per world unit, and 25.4 turns those into
    // millimetres.
    const float mmPerUnit = phone.pixelsPerUnit() / phonePixelsPerInch * 25.4f;
    std::string smallest;
    float smallestMm = 1e9f;
    int measured = 0;
    for (const std::string& name : gameScenes()) {
        // A new world for each scene, so nothing one scene changes carries over to the next. Areas
        // are read straight after the start, before any frame is run.
        TestWorld w;
        Engine& engine = w.start(name);
        for (const auto& object : engine.scene().objects()) {
            const std::optional<PressShape> area = PressArea::whenPressable(*object);
            if (!area) {
                continue;
            }
            const std::string what = "scene \"" + name + "\", object \"" + object->name() + "\"";
            ++measured;
            const Vec2 size = area->size() * mmPerUnit;
            const float shortSide = std::min(size.x, size.y);
            if (shortSide < smallestMm) {
                smallestMm = shortSide;
                smallest = what;
            }
            // An expectation and not an assertion, so one run lists every object that is too
            // small.
            EXPECT_GE(shortSide, smallestSideMm)
                << what << ": its press area is " << mm(size.x) << " x " << mm(size.y) << " mm";
        }
    }
    // Without this the test would pass having checked nothing, if no scene were found or no object
    // counted as pressable.
    EXPECT_GT(measured, 0);
    std::cout << "smallest press area: " << mm(smallestMm) << " mm across, " << smallest << "\n";
}

} // namespace

} // namespace burger::test
