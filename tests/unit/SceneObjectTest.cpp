/*
 * Checks how scene objects nest: the order in which children are drawn and pressed, whether they
 * count as active, and where they stand in the world. Each test hands a TestWorld a scene as JSON,
 * starts it, then looks objects up by name and changes them directly. Drawing is watched through a
 * renderer that records sprite names and pressing through a hit test on the same scene, so the two
 * orders can be compared. The last test covers the range of an image's fill.
 */
#include "TestWorld.hpp"

#include "platform/PointerDispatch.hpp"
#include "platform/Renderer.hpp"
#include "platform/SceneDrawer.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// Writes down the sprites in the order they are drawn.
class DrawOrder : public Renderer {
public:
    void clear(Colour) override {}
    void drawSprite(const SpriteDraw& d) override { sprites.push_back(*d.sprite); }
    void drawParticle(const std::string&, Vec2, float, Colour) override {}
    std::vector<std::string> sprites;
};

// Each call draws the whole scene into a fresh recorder, so an earlier draw never shows up in a
// later result.
std::vector<std::string> drawn(TestWorld& w) {
    DrawOrder order;
    drawScene(w.engine->scene(), w.engine->camera(), order);
    return order.sprites;
}

std::vector<std::string> names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (const SceneObject* o : objects) out.push_back(o->name());
    return out;
}

// Compares with a tolerance, since a turn or a division by a scale leaves rounding in the floats;
// the name in the message tells which object was off.
void expectAt(const SceneObject& o, Vec3 expected) {
    const Vec3 p = o.position();
    EXPECT_NEAR(p.x, expected.x, 1e-3) << o.name();
    EXPECT_NEAR(p.y, expected.y, 1e-3) << o.name();
    EXPECT_NEAR(p.z, expected.z, 1e-3) << o.name();
}

} // namespace

TEST(SceneObject, LastChildIsDrawnOnTopAndTakesThePressBringToFrontMovesIt) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "tray", "position": [480, 320], "children": [
        {"name": "bun", "image": {"sprite": "progress_frame", "size": [100, 100]}},
        {"name": "patty", "image": {"sprite": "progress_fill", "size": [100, 100]}},
        {"name": "cheese", "image": {"sprite": "loading_sparkle", "size": [100, 100]}}
      ]},
      {"name": "plate", "position": [480, 320], "image": {"sprite": "loading_bg", "size": [10, 10]}}
    ]})");
    w.start("s");
    SceneObject& tray = w.object("tray");
    EXPECT_EQ(names(tray.children()), (std::vector<std::string>{"bun", "patty", "cheese"}));
    EXPECT_EQ(drawn(w), (std::vector<std::string>{"progress_frame", "progress_fill", "loading_sparkle", "loading_bg"}));
    EXPECT_EQ(PointerDispatch::hitTest(w.engine->scene(), {480, 320}), &w.object("plate"));
    // 40 to the right of the shared centre is past the plate's half width of 5 but within the
    // children's 50, so the topmost child answers.
    EXPECT_EQ(PointerDispatch::hitTest(w.engine->scene(), {520, 320}), &w.object("cheese"));

    w.object("bun").bringToFront();
    EXPECT_EQ(names(tray.children()), (std::vector<std::string>{"patty", "cheese", "bun"}));
    EXPECT_EQ(drawn(w), (std::vector<std::string>{"progress_fill", "loading_sparkle", "progress_frame", "loading_bg"}))
        << "bringing a child to the front keeps it under its parent's later siblings";
    EXPECT_EQ(PointerDispatch::hitTest(w.engine->scene(), {520, 320}), &w.object("bun"));

    w.object("bun").bringToFront(); // already in front: nothing changes
    EXPECT_EQ(names(tray.children()), (std::vector<std::string>{"patty", "cheese", "bun"}));
}

TEST(SceneObject, ActiveInHierarchyNeedsEveryAncestorActive) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "shelf", "children": [
        {"name": "box", "children": [{"name": "cup"}]}
      ]}
    ]})");
    w.start("s");
    SceneObject& shelf = w.object("shelf");
    SceneObject& box = w.object("box");
    SceneObject& cup = w.object("cup");
    EXPECT_TRUE(cup.activeInHierarchy());

    shelf.setActive(false);
    EXPECT_TRUE(cup.activeSelf());
    EXPECT_FALSE(box.activeInHierarchy());
    EXPECT_FALSE(cup.activeInHierarchy());

    shelf.setActive(true);
    box.setActive(false);
    EXPECT_TRUE(shelf.activeInHierarchy());
    EXPECT_FALSE(cup.activeInHierarchy());

    box.setActive(true);
    EXPECT_TRUE(cup.activeInHierarchy());
}

TEST(SceneObject, WorldPositionFollowsAMovedScaledOrTurnedParent) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "tray", "position": [100, 50, 10], "scale": 2, "children": [
        {"name": "bun", "position": [10, 20, 5]}
      ]}
    ]})");
    w.start("s");
    SceneObject& tray = w.object("tray");
    SceneObject& bun = w.object("bun");
    // The parent's scale stretches the child's offset in x and y but not in z: 100 + 2 * 10 = 120,
    // 50 + 2 * 20 = 90, 10 + 5 = 15.
    expectAt(bun, {120, 90, 15});

    tray.setPosition({200, 50, 0});
    expectAt(bun, {220, 90, 5});

    tray.setRotation(90); // x turns into y (y points down, so clockwise on screen)
    // The scaled offset (20, 40) turns into (-40, 20): 200 - 40 = 160 and 50 + 20 = 70.
    expectAt(bun, {160, 70, 5});
}

// setPosition on a child takes a world point, whatever its parents do.
struct ParentPose {
    const char* name;
    const char* tray; // the parent's transform fields
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParentPose; without it a failure would print the raw bytes of the struct.
void PrintTo(const ParentPose& c, std::ostream* os) { *os << c.name; }

class ChildSetPosition : public ::testing::TestWithParam<ParentPose> {};

// The table's uneven scale sits above each tray pose, so the point asked for has to be carried
// back through two parents. For Moved the tray stands at (180, -15, 5), and the bun's own offset
// has to become (80, 830, 2): 180 + 1.5 * 80 = 300, -15 + 0.5 * 830 = 400 and 5 + 2 = 7.
TEST_P(ChildSetPosition, LandsOnTheWorldPointAsked) {
    TestWorld w;
    w.scene("s", std::string(R"({"objects": [
      {"name": "table", "position": [30, -40, 2], "scale": [1.5, 0.5], "children": [
        {"name": "tray", )") + GetParam().tray + R"(, "children": [{"name": "bun", "position": [7, 9, 1]}]}
      ]}
    ]})");
    w.start("s");
    SceneObject& tray = w.object("tray");
    const Vec3 trayBefore = tray.position();

    w.object("bun").setPosition({300, 400, 7});
    expectAt(w.object("bun"), {300, 400, 7});
    // Moving the tray along would also put the bun on its point, so the parent is checked to have
    // stayed.
    expectAt(tray, trayBefore);
}

INSTANTIATE_TEST_SUITE_P(SceneObject, ChildSetPosition,
                         ::testing::Values(ParentPose{"Moved", R"("position": [100, 50, 3])"},
                                           ParentPose{"Scaled", R"("position": [100, 50], "scale": [2, 3])"},
                                           ParentPose{"TurnedAndScaled",
                                                      R"("position": [-60, 80, 4], "rotation": 30, "scale": 0.5)"}),
                         [](const ::testing::TestParamInfo<ParentPose>& p) { return std::string(p.param.name); });

TEST(Image, FillAmountIsKeptWithinZeroAndOne) {
    SceneObject owner("bar", 0);
    Image image(owner, "progress_fill", {100, 10});
    EXPECT_EQ(image.fillAmount(), 1.0f);
    // Exact comparison works here: a value in range is kept as given, and one outside becomes
    // exactly 0 or 1.
    const std::vector<std::pair<float, float>> cases{{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.3f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& [asked, kept] : cases) {
        image.setFillAmount(asked);
        EXPECT_EQ(image.fillAmount(), kept) << "asked " << asked;
    }

    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "over", "image": {"sprite": "progress_fill", "size": [10, 10], "fill": 1.7}},
      {"name": "under", "image": {"sprite": "progress_fill", "size": [10, 10], "fill": -2}}
    ]})");
    w.start("s");
    EXPECT_EQ(w.object("over").image()->fillAmount(), 1.0f) << "a scene file's fill is kept in range too";
    EXPECT_EQ(w.object("under").image()->fillAmount(), 0.0f);
}

} // namespace burger::test
