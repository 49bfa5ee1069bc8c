/*
 * Tests which action the hint hand shows, when it comes and goes, and how it moves. A TestWorld
 * loads one small scene and is stepped in frames of a sixtieth of a second. The tests press, move
 * and release at points or switch objects on and off, let time pass, and then read handGesture and
 * handPose from the engine. Objects that start hidden are switched on by the cases that need them.
 */
#include "TestWorld.hpp"

#include "interaction/DraggableItem.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace burger::test {

namespace {

class handitem : public DraggableItem {
public:
    handitem() : DraggableItem(rules) {}
    static void describe(ClassBuilder<handitem>&) {}
    static inline const DragRules rules{.target = "target"};
};

// Items "a" (200, 300) and "b" (500, 300) to take to "target"; a lock mark and a hint
// pointer, both hidden, the pointer's fingertip on "b"; a choice of "c1" and "c2" on a
// hidden shelf; a button "go" the hand taps, hidden; and a probe that runs it.
const char* handScene = R"({"camera": {"z": -1000}, "objects": [
  {"name": "a", "position": [200, 300], "collider": {"box": [80, 80]}, "controllers": [{"class": "handitem"}]},
  {"name": "b", "position": [500, 300], "collider": {"box": [80, 80]}, "controllers": [{"class": "handitem"}]},
  {"name": "target", "position": [700, 500], "collider": {"box": [100, 100]}},
  {"name": "lock", "active": false, "position": [200, 300], "collider": {"box": [90, 90]}},
  {"name": "pointer", "active": false, "position": [540, 340], "fingertip": [-40, -40]},
  {"name": "shelf", "active": false, "hand": "choice", "children": [
    {"name": "c1", "position": [300, 100], "collider": {"box": [60, 60]}, "controllers": [{"class": "handitem"}]},
    {"name": "c2", "position": [400, 100], "collider": {"box": [60, 60]}, "controllers": [{"class": "handitem"}]}]},
  {"name": "go", "active": false, "position": [850, 550], "collider": {"box": [90, 90]}, "hand": "tap",
   "button": {"run": "probe.ping"}},
  {"name": "p", "controllers": [{"class": "probe"}]}
]})";

class ShowingHandTest : public testing::Test {
protected:
    void SetUp() override {
        w.registry.add<handitem>("handitem");
        w.scene("s", handScene);
        w.start("s");
        // Hooked up before the first frames are stepped here, so that shown also holds the
        // earliest gesture they bring.
        w.engine->onHandShown = [this](const HandGesture& g) { shown.push_back(said(g)); };
        w.frames(1);
    }
    // Half a frame is added so that the cast rounds: a product just under a whole number would
    // otherwise lose a frame.
    void waitSeconds(double s) { w.frames(static_cast<int>(s * 60.0 + 0.5)); }
    static std::string said(const std::optional<HandGesture>& g) {
        if (!g) return "none";
        return g->kind == HandGesture::Kind::Tap ? "tap " + g->from->name() : "drag " + g->from->name();
    }
    std::string hint() const { return said(w.engine->handGesture()); }
    void place(const std::string& item) {
        w.press(w.at(item));
        w.move({700, 500});
        w.release({700, 500});
    }

    TestWorld w;
    std::vector<std::string> shown;
};

TEST_F(ShowingHandTest, ShowsAfterARestEveryTwoAndAHalfSecondsGoesAtAPressAndAtOnceAfterADropAway) {
    // The start of the hand is pinned from both sides: nothing after 4.9 seconds, the hand by 5.1.
    waitSeconds(4.9);
    EXPECT_EQ(hint(), "none");
    waitSeconds(0.2);
    EXPECT_EQ(hint(), "drag a") << "the first open action in scene order";
    EXPECT_EQ(w.engine->drawnPulse().items.size(), 1u) << "b pulses still; a has the hand";
    // The repeat is the same gesture as before, so hint() could not tell it from the first; the
    // second entry in shown does.
    waitSeconds(2.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"drag a", "drag a"})) << "the trace hears every repeat";

    w.press({900, 100}); // a press anywhere
    EXPECT_EQ(hint(), "none");
    w.release({900, 100});
    // The press starts the rest over: had the hand merely skipped a turn, its next repeat would
    // fall within these 4.8 seconds.
    waitSeconds(4.8);
    EXPECT_EQ(hint(), "none");

    w.press(w.at("a"));
    // Still 400 short of the target's x, so letting go here is a drop away.
    w.move({300, 300});
    w.release({300, 300});
    EXPECT_EQ(hint(), "drag a") << "let go away from its target: shown again at once";
    place("a");
    waitSeconds(0.5);
    EXPECT_EQ(hint(), "none") << "a drop on the target is no drop away";
    waitSeconds(5);
    EXPECT_EQ(hint(), "drag b") << "a is done";
}

TEST_F(ShowingHandTest, PoseComesInLiftedPressesGlidesToTheTargetAndLifts) {
    waitSeconds(4.9);
    while (!w.engine->handGesture()) w.frames(1);
    const double since = w.engine->now() - 1.0 / 60.0; // the frame it began in
    // Steps the engine on to t seconds after the gesture began and returns a copy of the pose.
    // Time cannot be stepped back, so calls must come with rising t, and there must be a pose at
    // that time, since the result is dereferenced.
    const auto at = [&](double t) {
        waitSeconds(since + t - w.engine->now());
        return *w.engine->handPose();
    };
    const HandPose begin = at(0.1);
    EXPECT_NEAR(begin.fingertip.x, 200, 1);
    EXPECT_GT(begin.lift, 0.9f);
    const HandPose pressed = at(0.53);
    EXPECT_NEAR(pressed.fingertip.x, 200, 1) << "pressed on the item before it glides";
    EXPECT_LT(pressed.lift, 0.1f);
    EXPECT_NEAR(pressed.opacity, 1, 0.01);
    const HandPose arrived = at(1.7);
    EXPECT_NEAR(arrived.fingertip.x, 700, 1);
    EXPECT_NEAR(arrived.fingertip.y, 500, 1);
    // Kept under the 2.5 seconds between repeats; later, the pose could already be that of the
    // next one.
    EXPECT_LT(at(2.4).opacity, 0.01f) << "gone before the next repeat";
}

// One arrangement of the scene: make is run after the first frame, before the rest has passed, and
// shown is what three samples must then read.
struct Choosing {
    const char* what;
    std::function<void(TestWorld&)> make;
    std::vector<std::string> shown; // the gestures of three repeats in a row
};

TEST(ShowingHandChoices, ThePointersActionFirstThenAChoiceWholeThenTheFirstOpenNeverLockedOrDone) {
    // Captured by value because the returned function runs after show has ended; the pointer
    // itself stays good, as the names are string literals.
    const auto show = [](const char* name) { return [=](TestWorld& t) { t.object(name).setActive(true); }; };
    const auto both = [](std::function<void(TestWorld&)> a, std::function<void(TestWorld&)> b) {
        return [=](TestWorld& t) { a(t), b(t); };
    };
    // In the pointer case the fingertip is at 540 - 40, 340 - 40 = (500, 300), the position of b,
    // which therefore comes before a.
    const std::vector<Choosing> cases{
        {"nothing else: the first in scene order", [](TestWorld&) {}, {"drag a", "drag a", "drag a"}},
        {"a under its lock mark", show("lock"), {"drag b", "drag b", "drag b"}},
        {"the hint pointer on b", show("pointer"), {"drag b", "drag b", "drag b"}},
        {"a choice open: each option in turn", show("shelf"), {"drag c1", "drag c2", "drag c1"}},
        {"a tap the step needs", both(show("lock"), [](TestWorld& t) {
             // With a under its lock mark and b switched off, no drag is open and the tap is what
             // remains.
             t.object("b").setActive(false);
             t.object("go").setActive(true);
         }), {"tap go", "tap go", "tap go"}},
        {"the tap done", both(show("lock"), [](TestWorld& t) {
             t.object("b").setActive(false);
             t.object("go").setActive(true);
             t.object("go").button()->tap();
         }), {"none", "none", "none"}},
        {"the choice made", both(show("shelf"), [](TestWorld& t) {
             // Taking c2 settles the whole shelf: c1 is still there but is not offered, and the
             // hand goes back to a.
             t.press(t.at("c2"));
             t.move({700, 500});
             t.release({700, 500});
         }), {"drag a", "drag a", "drag a"}},
    };
    for (const Choosing& c : cases) {
        // A new world for each case, or finished actions and time already rested would carry over
        // into the next.
        TestWorld t;
        t.registry.add<handitem>("handitem");
        t.scene("s", handScene);
        t.start("s");
        t.frames(1);
        c.make(t);
        std::vector<std::string> seen;
        // Just past the rest, then on by 150 frames, which is 2.5 seconds: the three samples fall
        // about a tenth of a second into three repeats in a row.
        t.frames(static_cast<int>(5.1 * 60));
        for (int i = 0; i < 3; ++i) {
            const auto& g = t.engine->handGesture();
            seen.push_back(!g ? "none" : (g->kind == HandGesture::Kind::Tap ? "tap " : "drag ") + g->from->name());
            t.frames(150);
        }
        EXPECT_EQ(seen, c.shown) << c.what;
    }
}

} // namespace

} // namespace burger::test
