/*
 * Checks when a tap on an object plays its sound and restarts its clip, and when a pointer gesture
 * does not count as a tap. The fixture loads a scene of three objects. The tests drive the pointer
 * at world positions, then read play counts, animator state and the log the probe controllers
 * write to. Each pointer step also runs one frame.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// A lock mark that answers a tap with a rattle and a wiggle, a button that clicks beside
// its operation, and a dragged item whose drag is no tap.
const char* tapScene = R"({"objects": [
  {"name": "lock", "position": [200, 300], "collider": {"box": [80, 80]},
   "animator": {"clips": [{"name": "rest"}, {"name": "wiggle", "length": 0.3, "next": "rest",
                                             "rotation": [[0, 12], [0.3, 0]]}]},
   "tap": {"sound": "click", "clip": "wiggle"}},
  {"name": "go", "position": [500, 300], "collider": {"box": [80, 80]},
   "button": {"run": "probe.ping", "on": "go"}, "controllers": [{"class": "probe"}],
   "tap": {"sound": "click", "volume": 0.5}},
  {"name": "item", "position": [800, 300], "collider": {"box": [80, 80]},
   "controllers": [{"class": "dragprobe"}], "tap": {"sound": "click"}}
]})";

class TapResponseWorld : public TestWorld {
public:
    TapResponseWorld() {
        scene("s", tapScene);
        start("s");
        frames(1);
        takeEvents();
    }
    int plays(const char* name) { return object(name).tapResponse()->sound().plays(); }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
};

TEST(TapResponse, ATapPlaysItsSoundAndRestartsItsClip) {
    TapResponseWorld w;
    w.tap({200, 300});
    EXPECT_EQ(w.plays("lock"), 1);
    EXPECT_EQ(w.recorder.sounds(), 1);
    const Animator& a = *w.object("lock").animator();
    EXPECT_EQ(a.currentState(), "wiggle");
    EXPECT_GT(w.object("lock").rotation(), 0.0f) << "it wiggles";

    // Without a restart the clip would be at least seven frames in after this tap, 7/60 s of 0.3 s
    // or about 0.39, so a time below 0.2 shows that it began again.
    w.frames(5);
    w.tap({200, 300});
    EXPECT_EQ(w.plays("lock"), 2);
    EXPECT_LT(a.normalizedTime(), 0.2) << "each tap wiggles it again from the start";
    w.frames(30);
    EXPECT_EQ(a.currentState(), "rest");
    EXPECT_NEAR(w.object("lock").rotation(), 0.0f, 1e-3);
}

TEST(TapResponse, ComesBesideAButtonsOperation) {
    TapResponseWorld w;
    w.tap({500, 300});
    EXPECT_EQ(w.plays("go"), 1);
    EXPECT_EQ(takeEvents("ping"), (std::vector<std::string>{"ping go"}));
}

// Only a press and release on the object that took the press, as a button's tap.
TEST(TapResponse, NotForADragNorAReleaseElsewhereNorAHiddenObject) {
    TapResponseWorld w;
    w.press({800, 300});
    // The item follows the pointer, so the release still lands on it and only the drag rules out a
    // tap.
    w.move({700, 300});
    w.release({700, 300});
    EXPECT_EQ(w.plays("item"), 0) << "a drag";

    w.press({200, 300});
    w.release({500, 300});
    EXPECT_EQ(w.plays("lock"), 0) << "released on another object";
    EXPECT_EQ(w.plays("go"), 0) << "which did not take the press";
    EXPECT_TRUE(takeEvents("ping").empty());

    w.press({200, 300});
    // The press has already been taken, so this hides the object between the two halves of a tap.
    w.object("lock").setActive(false);
    w.release({200, 300});
    EXPECT_EQ(w.plays("lock"), 0) << "hidden while held";
    EXPECT_EQ(w.recorder.sounds(), 0);
}

} // namespace

} // namespace burger::test
