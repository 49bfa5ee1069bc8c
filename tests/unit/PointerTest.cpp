/*
 * Drives the engine with presses, moves and releases given in world coordinates, and checks which
 * buttons run and where dragged objects end up. The fixture starts a scene, turns each world point
 * into a screen point through the camera, and runs frames between pointer events. Probe
 * controllers in the scenes leave event strings behind, which the tests collect with takeEvents
 * and compare, order included. A scene has to be started before any pointer call, since those
 * calls go through the running engine and its camera.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

using Events = std::vector<std::string>;

// The screen is twice the safe area, so every press goes through the camera.
class Pointer : public ::testing::Test {
protected:
    // Writes the scene under the name "s", starts it and runs one frame. The events gathered up to
    // then are thrown away, so a test sees only what its own pointer input causes.
    Engine& start(const std::string& json) {
        w.scene("s", json);
        Engine& e = w.start("s");
        e.camera().setViewport(1920, 1280);
        w.frames(1); // everything has started
        takeEvents();
        return e;
    }
    // Uses the camera as it stands at the call, so a point is converted afresh for each press,
    // move and release.
    Vec2 at(Vec2 world) { return w.engine->camera().worldToScreen(world); }
    void press(Vec2 world, int pointer = 0) { w.engine->pointerPress(pointer, at(world)); }
    void move(Vec2 world, int pointer = 0) { w.engine->pointerMove(pointer, at(world)); }
    void release(Vec2 world, int pointer = 0) { w.engine->pointerRelease(pointer, at(world)); }
    // Press and release fall in separate frames, with no move between them.
    void tap(Vec2 world) {
        press(world);
        w.frames(1);
        release(world);
        w.frames(1);
    }
    // Moves in two steps, by way of the midpoint, with a frame after each: from (320, 330) to
    // (600, 400) it passes (460, 365). The release is at the point of the last move, so it adds no
    // distance of its own.
    void dragFromTo(Vec2 from, Vec2 to) {
        press(from);
        w.frames(1);
        move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        w.frames(1);
        move(to);
        w.frames(1);
        release(to);
        w.frames(1);
    }
    // Compares x and y only, so a test that cares about depth checks z itself. The tolerance
    // leaves room for float rounding on the way from world to screen and back.
    static void expectAt(const SceneObject& o, Vec2 p) {
        EXPECT_NEAR(o.position().x, p.x, 1e-3) << o.name();
        EXPECT_NEAR(o.position().y, p.y, 1e-3) << o.name();
    }

    TestWorld w;
};

// An item with a button at (480, 320), 100 x 100, and something lying over it.
struct Cover {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // characters GoogleTest accepts there.
    const char* name;
    const char* object; // the covering object, after the item in the scene
    // Empty means that the cover takes the press and has nothing to run, so the item beneath stays
    // silent too.
    Events taps;        // what a tap on the item's centre runs
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Cover;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Cover& c, std::ostream* os) { *os << c.name; }

class PointerCover : public Pointer, public ::testing::WithParamInterface<Cover> {};

// Both objects carry buttons with different messages, so the event tells which one got the tap:
// "ping item" for the item, "pong cover" for the cover. The cover comes second in the object list,
// which puts it on top.
TEST_P(PointerCover, TheTopmostObjectThatTakesThePressGetsIt) {
    start(std::string(R"({"objects": [
      {"name": "item", "position": [480, 320], "image": {"sprite": "loading_burger", "size": [100, 100]},
       "button": {"run": "probe.ping", "on": "item"}, "controllers": [{"class": "probe"}]},
      )") + GetParam().object + "]}");
    tap({480, 320});
    EXPECT_EQ(takeEvents("p"), GetParam().taps);
}

// The item spans x 430 to 530. BesideIt puts its cover at 570 to 630, and ColliderElsewhere puts
// its box at 570 to 590, so a tap at 480 misses both and reaches the item.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerCover,
    ::testing::Values(
        Cover{"Image", R"({"name": "cover", "position": [480, 320],
               "image": {"sprite": "loading_sparkle", "size": [60, 60]},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"pong cover"}},
        Cover{"Collider", R"({"name": "cover", "position": [480, 320], "collider": {"circle": 20},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"pong cover"}},
        Cover{"LockMarkWithoutButton", R"({"name": "lock", "position": [480, 320],
               "image": {"sprite": "loading_sparkle", "size": [60, 60]}})",
              {}},
        Cover{"DisabledImage", R"({"name": "cover", "position": [480, 320],
               "image": {"sprite": "loading_sparkle", "size": [60, 60], "enabled": false},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"ping item"}},
        Cover{"HintThatLetsPressesThrough", R"({"name": "hint", "position": [480, 320],
               "image": {"sprite": "pointer_hand", "size": [80, 80], "touchable": false}})",
              {"ping item"}},
        Cover{"DisabledImageWithCollider", R"({"name": "cover", "position": [480, 320],
               "image": {"sprite": "loading_sparkle", "size": [60, 60], "enabled": false},
               "collider": {"box": [60, 60]},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"pong cover"}},
        // The collider decides, even where the picture lies under the point.
        Cover{"ColliderElsewhere", R"({"name": "cover", "position": [480, 320],
               "image": {"sprite": "loading_sparkle", "size": [60, 60]},
               "collider": {"box": [20, 20], "offset": [100, 0]},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"ping item"}},
        Cover{"Inactive", R"({"name": "cover", "position": [480, 320], "active": false,
               "image": {"sprite": "loading_sparkle", "size": [60, 60]},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"ping item"}},
        Cover{"UnderAnInactiveParent", R"({"name": "tray", "active": false, "children": [
               {"name": "cover", "position": [480, 320], "image": {"sprite": "loading_sparkle", "size": [60, 60]},
                "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]}]})",
              {"ping item"}},
        Cover{"BesideIt", R"({"name": "cover", "position": [600, 320],
               "image": {"sprite": "loading_sparkle", "size": [60, 60]},
               "button": {"run": "probe.pong", "on": "cover"}, "controllers": [{"class": "probe"}]})",
              {"ping item"}}),
    [](const ::testing::TestParamInfo<Cover>& p) { return std::string(p.param.name); });

// The item covers x 250 to 350 and y 270 to 370; the lock, listed after it and so on top, covers
// only x 280 to 320 and y 300 to 340. Tests that want the item alone deactivate the lock first.
const char* oneItem = R"({"camera": {"z": -100}, "objects": [
  {"name": "item", "position": [300, 320], "image": {"sprite": "loading_burger", "size": [100, 100]},
   "button": {"run": "dragprobe.ping", "on": "item"}, "controllers": [{"class": "dragprobe"}]},
  {"name": "lock", "position": [300, 320], "image": {"sprite": "loading_sparkle", "size": [40, 40]}}
]})";

TEST_F(Pointer, PressThatMovesDragsAndItsReleaseEndsTheDragWithoutATap) {
    start(oneItem);
    w.object("lock").setActive(false);
    // The press is 20 right of and 10 below the item's centre in coordinates, yet the item ends
    // exactly at (600, 400): its centre goes to the pointer and the grab offset is not kept. The
    // two moves give two "drag" events, and no "ping" follows.
    dragFromTo({320, 330}, {600, 400});
    EXPECT_EQ(takeEvents(), (Events{"drag item", "drag item", "dragEnd item"}));
    expectAt(w.object("item"), {600, 400});
    // The scene sets the camera's z to -100, so -100 + 950 = 850.
    EXPECT_FLOAT_EQ(w.object("item").position().z, 850) << "camera z + 950";
}

TEST_F(Pointer, ALockMarkLyingOverAnItemTakesThePressSoTheItemGetsNoDrag) {
    start(oneItem);
    dragFromTo({300, 320}, {600, 400});
    EXPECT_EQ(takeEvents(), Events{});
    expectAt(w.object("item"), {300, 320});

    // At x 340 the press is past the lock's edge at 320 but inside the item's at 350, so the same
    // scene now allows the drag.
    dragFromTo({340, 320}, {600, 400}); // beside the mark, on the item
    EXPECT_EQ(takeEvents("dragEnd"), Events{"dragEnd item"});
}

TEST_F(Pointer, ATapRunsTheButtonOnlyWhenPressedAndReleasedOnIt) {
    start(oneItem);
    w.object("lock").setActive(false);
    tap({320, 300});
    EXPECT_EQ(takeEvents(), Events{"ping item"});

    press({320, 300});
    w.frames(1);
    // No move is sent before this release, so neither a drag nor a tap is expected.
    release({700, 300});
    w.frames(1);
    EXPECT_EQ(takeEvents(), Events{}) << "released outside";

    press({700, 300});
    w.frames(1);
    release({320, 300});
    w.frames(1);
    EXPECT_EQ(takeEvents(), Events{}) << "pressed outside";
}

TEST_F(Pointer, TwoPointersDragTwoItemsAtOnce) {
    start(R"({"objects": [
      {"name": "left", "position": [300, 320], "collider": {"circle": 50}, "controllers": [{"class": "dragprobe"}]},
      {"name": "right", "position": [660, 320], "collider": {"circle": 50}, "controllers": [{"class": "dragprobe"}]}
    ]})");
    // Both presses arrive before the same frame, under different pointer ids, and each must hold
    // its own item.
    press({300, 320}, 1);
    press({660, 320}, 2);
    w.frames(1);
    for (int step = 1; step <= 4; ++step) {
        // Runs from 0.25 to 1, so the first step puts left at (275, 290) and right at (695, 365),
        // and the last at (200, 200) and (800, 500).
        const float u = static_cast<float>(step) / 4;
        move({300 - 100 * u, 320 - 120 * u}, 1);
        move({660 + 140 * u, 320 + 180 * u}, 2);
        w.frames(1);
    }
    expectAt(w.object("left"), {200, 200});
    expectAt(w.object("right"), {800, 500});

    // Letting go of one pointer must not end the other's drag: left still follows pointer 1
    // afterwards while right stays put. This order of releases also fixes the order of the two
    // "dragEnd" events.
    release({800, 500}, 2);
    w.frames(1);
    move({250, 250}, 1);
    w.frames(1);
    expectAt(w.object("left"), {250, 250});
    expectAt(w.object("right"), {800, 500});
    release({250, 250}, 1);
    w.frames(1);
    EXPECT_EQ(takeEvents("dragEnd"), (Events{"dragEnd right", "dragEnd left"}));
}

} // namespace

} // namespace burger::test
