/*
 * Drives draggable items through a running engine with simulated pointer events, then checks where
 * they sit, what their rules' steps did and how often they reached their target. Each rule set is
 * a constant used as a template argument, so it yields an item class of its own. A test calls
 * open() first, which registers these classes, starts a scene built around the one under test and
 * plays a frame. It then presses, moves and releases at scene points and reads the outcome from
 * the objects, which can be looked up only once the scene has started.
 */
#include "TestWorld.hpp"

#include "interaction/DraggableItem.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// Test items: each class is its rules, as the game's own are, and counts its reaches.
template <const DragRules& Rules>
class item : public DraggableItem {
public:
    item() : DraggableItem(Rules) {}
    SceneObject* placed = nullptr;
    SceneObject* shadow = nullptr;
    SceneObject* animated = nullptr;
    // Ties the three members to the names used elsewhere: the scene's "fields" entries fill them,
    // and steps such as hide("shadow") refer to them. A step with a name not listed here makes
    // loading fail, as the last test expects.
    static void describe(ClassBuilder<item>& c) {
        BURGER_FIELD(c, placed);
        BURGER_FIELD(c, shadow);
        BURGER_FIELD(c, animated);
    }
    // Goes up once per call of reach(), so a test can tell a new contact from one that merely
    // continues.
    int reaches = 0;

protected:
    void reach(SceneObject&) override { ++reaches; }
};

// Neither capture nor release is given, so the defaults apply, and under them the item goes back
// to its rest when let go.
const DragRules plainRules{.depth = 700, .target = "target", .beforeMove = {hide("shadow"), front("placed")},
                           .afterMove = {logLine("moved")}};
// With DragGate the contact itself places nothing. It opens a gate, and the heldPlacement steps
// run at the next drag event.
const DragRules gateRules{.target = "target", .reached = DragRules::Reached::DragGate,
                          .heldPlacement = {ownImageOff(), show("placed")}};
// No step here touches the image: EndGate itself switches it off at the end of a drag, once the
// target has been reached.
const DragRules endGateRules{.depth = 500, .target = "target", .reached = DragRules::Reached::EndGate};
// An item that stays where it is dropped needs no resting place, so captured() is still false
// after two drags.
const DragRules stayRules{.target = "target", .capture = DragRules::Capture::Never, .release = DragRules::Release::Stay};
// Any contact sends the item home, whatever the other collider is called, but only "target" counts
// as reached.
const DragRules bounceRules{.depth = 700, .target = "target", .returnOnAnyContact = true};
// The resting place is taken when the animation has played through, and showing "placed" then
// makes that moment visible to a test. The first move switches the animator off, so a drag begun
// too early also prevents the capture.
const DragRules animatedRules{.target = "target", .capture = DragRules::Capture::AfterAnimation,
                              .afterCapture = {show("placed")}, .beforeMove = {animatorOff("animated")}};
// The unknown name is deliberate: it matches nothing in item::describe().
const DragRules badRules{.target = "target", .afterMove = {hide("nosuchfield")}};

using plainitem = item<plainRules>;
using gateitem = item<gateRules>;
using endgateitem = item<endGateRules>;
using stayitem = item<stayRules>;
using bounceitem = item<bounceRules>;
using animateditem = item<animatedRules>;
using baditem = item<badRules>;

// One item of `cls` resting at (200, 300) with its shadow and placed object, a target at
// (600, 300), a collider of another name at (400, 500), and a plain item at (200, 500).
std::string sceneWith(const std::string& cls, const std::string& extra = "") {
    // "animated" points at the item itself, so animatorOff("animated") stops the item's own
    // animation. Both controllers get the same three fields, whether or not their rules use them.
    const std::string fields = R"(, "fields": {"placed": "placed", "shadow": "shadow", "animated": "item"})";
    // The extra text is pasted into the "item" object right after its controllers, so it must
    // start with a comma. Taking boxes as centred, the colliders are far enough apart to be met
    // one at a time: at (600, 100) the item covers y 60 to 140, while "target" starts at y 250.
    return R"({"camera": {"z": -1000}, "objects": [
      {"name": "shadow", "position": [200, 330], "image": {"sprite": "loading_sparkle", "size": [60, 20]}},
      {"name": "item", "position": [200, 300], "image": {"sprite": "loading_sparkle", "size": [80, 80]},
       "collider": {"box": [80, 80]}, "controllers": [{"class": ")" + cls + "\"" + fields + R"(}])" + extra + R"(},
      {"name": "second", "position": [200, 500], "image": {"sprite": "loading_sparkle", "size": [80, 80]},
       "collider": {"box": [80, 80]}, "controllers": [{"class": "plainitem")" + fields + R"(}]},
      {"name": "placed", "active": false, "position": [600, 300], "image": {"sprite": "loading_sparkle", "size": [40, 40]}},
      {"name": "target", "position": [600, 300], "collider": {"box": [100, 100]}},
      {"name": "Target", "position": [600, 100], "collider": {"box": [100, 100]}},
      {"name": "other", "position": [400, 500], "collider": {"box": [100, 100]}}
    ]})";
}

class Draggable : public testing::Test {
protected:
    // Every class is registered whichever one is under test, because the scene also holds a
    // plainitem named "second". Registration comes before the start, since the scene refers to its
    // controllers by class name.
    void open(const std::string& cls, const std::string& extra = "") {
        w.registry.add<plainitem>("plainitem");
        w.registry.add<gateitem>("gateitem");
        w.registry.add<endgateitem>("endgateitem");
        w.registry.add<stayitem>("stayitem");
        w.registry.add<bounceitem>("bounceitem");
        w.registry.add<animateditem>("animateditem");
        w.registry.add<baditem>("baditem");
        w.scene("s", sceneWith(cls, extra));
        w.start("s");
        // A bigger screen, so every point goes through the camera's fit.
        w.engine->camera().setViewport(1920, 1280);
        w.frames(1);
    }
    template <class T>
    T& controller(const std::string& name = "item") {
        // The cast is unchecked, so T must be the class that was passed to open(), or plainitem
        // for "second". An object without controllers makes at(0) throw.
        return static_cast<T&>(*w.object(name).controllers().at(0));
    }
    Vec3 pos(const std::string& name = "item") { return w.object(name).position(); }

    TestWorld w;
};

TEST_F(Draggable, FollowsThePointerAtItsDepthAndGoesBackWhenLetGo) {
    open("plainitem");
    w.press({200, 300});
    w.move({300, 180});
    EXPECT_NEAR(pos().x, 300, 0.01);
    EXPECT_NEAR(pos().y, 180, 0.01);
    EXPECT_NEAR(pos().z, -300, 0.01) << "camera z -1000 plus depth 700";
    EXPECT_FALSE(w.object("shadow").activeSelf());
    // The last child of the root is drawn last, so being at the back of this list means being in
    // front on screen.
    EXPECT_EQ(w.engine->scene().root().children().back()->name(), "placed") << "brought to front";
    EXPECT_EQ(w.recorder.logLines(), (std::vector<std::string>{"moved"}));
    w.release({300, 180});
    EXPECT_NEAR(pos().x, 200, 0.01);
    EXPECT_NEAR(pos().y, 300, 0.01);
}

TEST_F(Draggable, ReachesOncePerBeginningOfTouchAndOnlyTheExactName) {
    open("plainitem");
    auto& item = controller<plainitem>();
    w.press({200, 300});
    w.move({600, 100}); // "Target": another name
    EXPECT_EQ(item.reaches, 0);
    w.move({600, 300});
    w.move({610, 310}); // still touching
    EXPECT_EQ(item.reaches, 1);
    EXPECT_TRUE(item.Onecollide());
    w.move({600, 500}); // off the target
    w.move({600, 300}); // and on again
    EXPECT_EQ(item.reaches, 2);
}

TEST_F(Draggable, ContactFirstReturnJumpsBackAndComesBackUnderThePointer) {
    open("bounceitem");
    auto& item = controller<bounceitem>();
    w.press({200, 300});
    // This point is the centre of "other", so the contact is certain, and the count stays at 0
    // because the name differs.
    w.move({400, 500}); // touches "other": back to rest at once
    EXPECT_NEAR(pos().x, 200, 0.01);
    EXPECT_EQ(item.reaches, 0);
    w.move({405, 500});
    EXPECT_NEAR(pos().x, 405, 0.01) << "the next drag event brings it under the pointer";
    w.move({600, 300}); // the target: back to rest, and reached
    EXPECT_NEAR(pos().x, 200, 0.01);
    EXPECT_EQ(item.reaches, 1);
}

TEST_F(Draggable, GatedPlacementWaitsForTheNextDragEventAfterTheContact) {
    open("gateitem");
    w.press({200, 300});
    w.move({600, 300});
    EXPECT_TRUE(controller<gateitem>().Onecollide());
    EXPECT_TRUE(w.object("item").image()->enabled());
    // The item goes home, but the gate opened by the contact stays open. That is why the next drag
    // places it at (250, 250), far from the target.
    w.release({600, 300}); // let go before any further drag event: not placed
    EXPECT_FALSE(w.object("placed").activeSelf());
    EXPECT_NEAR(pos().x, 200, 0.01);

    w.press({200, 300});
    w.move({250, 250}); // anywhere
    EXPECT_TRUE(w.object("placed").activeSelf());
    EXPECT_FALSE(w.object("item").image()->enabled());
}

TEST_F(Draggable, EndGateSwitchesTheImageOffAtDragEndsOnceReached) {
    open("endgateitem");
    w.press({200, 300});
    w.move({300, 300});
    w.release({300, 300});
    EXPECT_TRUE(w.object("item").image()->enabled()) << "not reached yet";
    w.press({200, 300});
    w.move({600, 300});
    EXPECT_TRUE(w.object("item").image()->enabled()) << "only at the drag end";
    // The first release left the image on because nothing had been reached. This one follows a
    // contact, so the same event now switches it off.
    w.release({600, 300});
    EXPECT_FALSE(w.object("item").image()->enabled());
}

TEST_F(Draggable, AnItemThatStaysIsDraggedOnFromWhereItWasLetGo) {
    open("stayitem");
    w.press({200, 300});
    w.move({350, 200});
    w.release({350, 200});
    EXPECT_NEAR(pos().x, 350, 0.01);
    // Pressing here works only if the item really stayed: back at (200, 300), its 80 by 80 box
    // would not cover (350, 200).
    w.press({350, 200});
    w.move({380, 220});
    w.release({380, 220});
    EXPECT_NEAR(pos().x, 380, 0.01);
    EXPECT_NEAR(pos().y, 220, 0.01);
    EXPECT_FALSE(controller<stayitem>().captured());
}

TEST_F(Draggable, RestsWhereItsAnimationEndsAndNeverFliesToTheOrigin) {
    // The item slides 100 units right in 0.5 s on its way in.
    open("animateditem", R"(, "animator": {"clips": [{"name": "in", "length": 0.5, "offset": [[0, 0, 0], [0.5, 100, 0]]}]})");
    auto& item = controller<animateditem>();
    // At 60 frames a second this is about a sixth of a second, well inside the 0.5 s clip, so the
    // item is still sliding and has no resting place yet.
    w.frames(10);
    EXPECT_FALSE(item.captured());
    // Let go before the animation has played through: back where this drag began, and
    // the drag stopped the animation there.
    w.press({pos().x, pos().y});
    // Read after the press, so any sliding during the press itself cannot spoil the comparison
    // below.
    const Vec3 before = pos();
    w.move({500, 150});
    w.release({500, 150});
    EXPECT_NEAR(pos().x, before.x, 0.01);
    EXPECT_NEAR(pos().y, before.y, 0.01);

    // Forty frames are two thirds of a second, longer than the whole clip, so a missing capture
    // cannot be blamed on too little time.
    w.frames(40);
    EXPECT_FALSE(item.captured()) << "its animation was stopped before it played through";
}

TEST_F(Draggable, LearnsItsRestingPlaceOnceItsAnimationHasPlayedThrough) {
    open("animateditem", R"(, "animator": {"clips": [{"name": "in", "length": 0.5, "offset": [[0, 0, 0], [0.5, 100, 0]]}]})");
    auto& item = controller<animateditem>();
    // With the frame played by open() this makes 26 frames, about 0.43 s and short of the clip's
    // end; ten more bring it to 0.6 s.
    w.frames(25);
    EXPECT_FALSE(item.captured());
    w.frames(10);
    ASSERT_TRUE(item.captured());
    // The start at 200 plus the clip's final offset of 100.
    EXPECT_NEAR(item.startPosition().x, 300, 0.01);
    EXPECT_TRUE(w.object("placed").activeSelf()) << "the steps after capture ran";
    w.press({300, 300});
    w.move({500, 150});
    w.release({500, 150});
    EXPECT_NEAR(pos().x, 300, 0.01);
}

TEST_F(Draggable, TwoFingersDragTwoItemsAtOnce) {
    open("plainitem");
    // The engine is called directly here because each call needs a pointer id, and w.screen()
    // turns scene points into the screen points it takes.
    w.engine->pointerPress(1, w.screen({200, 300}));
    w.engine->pointerPress(2, w.screen({200, 500}));
    w.frames(1);
    w.engine->pointerMove(1, w.screen({320, 260}));
    w.engine->pointerMove(2, w.screen({700, 560}));
    w.frames(1);
    EXPECT_NEAR(pos("item").x, 320, 0.01);
    EXPECT_NEAR(pos("second").x, 700, 0.01);
    EXPECT_NEAR(pos("second").y, 560, 0.01);
    w.engine->pointerRelease(2, w.screen({700, 560}));
    w.frames(1);
    EXPECT_NEAR(pos("second").x, 200, 0.01);
    EXPECT_NEAR(pos("item").x, 320, 0.01) << "the other finger still holds its item";
}

TEST_F(Draggable, AStepNamingAFieldTheClassLacksStopsTheSceneLoading) {
    try {
        open("baditem");
        FAIL() << "expected an error";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("object 'item'"), std::string::npos) << message;
        EXPECT_NE(message.find("'nosuchfield'"), std::string::npos) << message;
    }
}

} // namespace

} // namespace burger::test
