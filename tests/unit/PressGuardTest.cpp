/*
 * Checks that a shop button with a 0.5 s guard ignores presses made too soon after it comes into
 * view, and that the guard's setting is read from the scene. A scene built in memory holds a play
 * button, a panel and, inside the panel, the shop button, whose probe logs a ping when the button
 * runs. The tests bring the panel into view, let a counted number of frames pass, tap, then
 * compare the logged pings with the expected list.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

using Events = std::vector<std::string>;

// A play button that opens a panel whose shop button, guarded for 0.5 s, lies beside it.
std::string panelScene(bool panelShown, const std::string& guard = "0.5") {
    // The guard is pasted in as raw JSON text, so a caller can pass "-1" to get a scene the loader
    // refuses. The panel's flag decides whether the shop is in view, since the shop is its child.
    return std::string(R"({"objects": [
      {"name": "play", "position": [200, 320], "collider": {"circle": 50}, "button": {"run": "playbotton.playbotton2"}},
      {"name": "menu", "controllers": [{"class": "playbotton", "fields": {"ad": "panel", "exitGame": "exit"}}]},
      {"name": "exit", "active": false},
      {"name": "panel", "active": )") + (panelShown ? "true" : "false") + R"(, "children": [
        {"name": "shop", "position": [480, 320], "image": {"sprite": "loading_burger", "size": [100, 100]},
         "button": {"run": "probe.ping", "on": "shop", "guard": )" + guard + R"(}, "tap": {"sound": "click"},
         "controllers": [{"class": "probe"}]}
      ]}]})";
}

class Guard : public ::testing::Test {
protected:
    void start(bool panelShown) {
        w.scene("s", panelScene(panelShown));
        w.start("s");
    }
    // Adding 0.5 before the cast rounds to the nearest frame: at 60 a second, 0.55 s gives 33
    // frames and 0.45 s gives 27, either side of the guard's 30.
    void wait(double seconds) { w.frames(static_cast<int>(seconds * 60 + 0.5)); }
    void tapShop() {
        w.press({480, 320});
        w.release({480, 320});
    }
    SceneObject& panel() { return w.object("panel"); }

    TestWorld w;
};

struct Showing {
    const char* name;
    bool shownAtStart;
    bool shownAgain; // a second later: hidden (if shown) for a frame, then shown
    double wait;     // from the showing to the press
    Events taps;
};
void PrintTo(const Showing& s, std::ostream* os) { *os << s.name; }

class GuardShowing : public Guard, public ::testing::WithParamInterface<Showing> {};

TEST_P(GuardShowing, APressTooSoonAfterTheButtonCameIntoViewRunsNothing) {
    const Showing& s = GetParam();
    start(s.shownAtStart);
    if (s.shownAgain) {
        wait(1);
        // When the panel was shown from the start, 60 frames have already passed and a guard
        // counted from that first showing would be over. A fresh count is what refuses the press
        // 12 frames after the second showing.
        panel().setActive(false);
        w.frames(1);
        panel().setActive(true);
    }
    wait(s.wait);
    tapShop();
    EXPECT_EQ(takeEvents("ping"), s.taps);
}

INSTANTIATE_TEST_SUITE_P(
    Guard, GuardShowing,
    ::testing::Values(Showing{"InViewFromTheSceneStartPressedAtOnce", true, false, 0, {}},
                      Showing{"InViewFromTheSceneStartPressedAfterTheGuard", true, false, 0.55, {"ping shop"}},
                      Showing{"ShownLaterPressedAtOnce", false, true, 0, {}},
                      Showing{"ShownLaterPressedJustBeforeTheGuardEnds", false, true, 0.45, {}},
                      Showing{"ShownLaterPressedAfterTheGuard", false, true, 0.55, {"ping shop"}},
                      Showing{"ShownAgainCountsFromTheNewShowing", true, true, 0.2, {}}),
    [](const testing::TestParamInfo<Showing>& p) { return std::string(p.param.name); });

TEST_F(Guard, AShopOpenedUnderTheFingerTakesNoneOfADoubleTap) {
    start(false);
    wait(1);
    w.press({200, 320});
    w.release({200, 320});
    ASSERT_TRUE(w.object("shop").activeInHierarchy());
    wait(0.2);
    tapShop();
    EXPECT_EQ(takeEvents("ping"), Events{}) << "a second tap 0.2 s after the first";
    EXPECT_EQ(w.object("shop").tapResponse()->sound().plays(), 0) << "and not even its click is heard";
    // With the 0.2 s already waited, this makes at least 0.7 s since the panel opened, past the
    // guard's 0.5 s.
    wait(0.5);
    tapShop();
    EXPECT_EQ(takeEvents("ping"), Events{"ping shop"}) << "once the guard is over the shop opens";
    EXPECT_EQ(w.object("shop").tapResponse()->sound().plays(), 1);
}

TEST_F(Guard, APressInTheFrameThatOpenedTheShopRunsNothing) {
    start(false);
    wait(1);
    // Finger 0 is left down here; its release and finger 1's press then go straight to the engine,
    // with no frame asked for between them.
    w.press({200, 320});
    // The second finger lands in the same frame as the first lifts, before the guard has looked.
    w.engine->pointerRelease(0, w.screen({200, 320}));
    w.engine->pointerPress(1, w.screen({480, 320}));
    w.frames(1);
    ASSERT_TRUE(w.object("shop").activeInHierarchy());
    w.release({480, 320}, 1);
    EXPECT_EQ(takeEvents("ping"), Events{});
}

TEST_F(Guard, TheSceneGivesTheGuardAndRefusesANegativeOne) {
    start(true);
    ASSERT_NE(w.object("shop").button()->guard(), nullptr);
    EXPECT_DOUBLE_EQ(w.object("shop").button()->guard()->seconds(), 0.5);
    EXPECT_EQ(w.object("play").button()->guard(), nullptr) << "buttons have none unless the scene gives one";

    w.scene("bad", panelScene(true, "-1"));
    try {
        w.start("bad");
        FAIL() << "expected an error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("object 'shop': button: field 'guard'"), std::string::npos) << e.what();
    }
}

} // namespace

} // namespace burger::test
