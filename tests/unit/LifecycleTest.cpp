/*
 * Checks when controllers are created, started and updated by comparing the log that probe
 * controllers leave with the exact order expected. The fixture loads a scene whose probes differ
 * in readiness; the tests then run whole frames, change what is active or enabled, and read the
 * log through takeEvents. Reading also empties the log, so a test often calls it just before the
 * step it examines, to drop earlier events.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace burger::test {

namespace {

using Events = std::vector<std::string>;

// `a` is ready from the start; `b` is hidden, `c` starts disabled, `d` waits under a hidden tray.
const char* cast = R"({"objects": [
  {"name": "a", "controllers": [{"class": "probe"}]},
  {"name": "b", "active": false, "controllers": [{"class": "probe"}]},
  {"name": "c", "controllers": [{"class": "probe", "enabled": false}]},
  {"name": "tray", "active": false, "children": [{"name": "d", "controllers": [{"class": "probe"}]}]}
]})";

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        w.scene("s", cast);
        // No frame runs here, so a test begins with the create events logged and nothing started
        // yet.
        w.start("s");
        probe::logUpdates = true;
    }
    TestWorld w;
};

} // namespace

TEST_F(Lifecycle, CreateRunsAtLoadForEveryControllerAndStartWaitsForTheFirstFrame) {
    EXPECT_EQ(takeEvents(), (Events{"create a", "create b", "create c", "create d"}));
    EXPECT_FALSE(w.controllerOf("a").started());
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAndAllStartsComeBeforeUpdates) {
    w.scene("two", R"({"objects": [
      {"name": "x", "controllers": [{"class": "probe"}]},
      {"name": "y", "controllers": [{"class": "probe"}]}
    ]})");
    w.start("two");
    // Drops the create events, so the next list holds only what the frame itself logs.
    takeEvents();
    w.frames(1);
    EXPECT_EQ(takeEvents(), (Events{"start x", "start y", "update x", "update y"}));
    w.frames(2);
    EXPECT_EQ(takeEvents(), (Events{"update x", "update y", "update x", "update y"}));
}

struct LateStart {
    const char* name;
    const char* object;
    std::function<void(TestWorld&)> makeReady;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name rather than its
// raw bytes.
void PrintTo(const LateStart& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter without a second ::testing::Test base, which Lifecycle
// already brings.
class LateStarter : public Lifecycle, public ::testing::WithParamInterface<LateStart> {};

TEST_P(LateStarter, StartsInTheFirstFrameItIsActiveAndEnabled) {
    const LateStart& c = GetParam();
    const std::string me = c.object;
    takeEvents();
    w.frames(3);
    for (const std::string& e : takeEvents()) {
        // The probe on a logs in these frames too, so only this object's events count.
        EXPECT_FALSE(e.ends_with(" " + me)) << "before it is ready: " << e;
    }

    c.makeReady(w);
    w.frames(2);
    Events mine;
    for (const std::string& e : takeEvents()) {
        if (e.ends_with(" " + me)) mine.push_back(e);
    }
    // Two frames give one start and two updates, so the start shares its frame with the first
    // update.
    EXPECT_EQ(mine, (Events{"start " + me, "update " + me, "update " + me}));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, LateStarter,
    ::testing::Values(LateStart{"ObjectActivated", "b", [](TestWorld& w) { w.object("b").setActive(true); }},
                      LateStart{"ControllerEnabled", "c", [](TestWorld& w) { w.controllerOf("c").setEnabled(true); }},
                      LateStart{"ParentActivated", "d", [](TestWorld& w) { w.object("tray").setActive(true); }}),
    [](const ::testing::TestParamInfo<LateStart>& p) { return std::string(p.param.name); });

TEST_F(Lifecycle, DisabledOrHiddenControllersGetNoUpdateAndNeverStartTwice) {
    // The start of a happens here and is discarded, so a second one would show up in the lists
    // below.
    w.frames(1);
    takeEvents();
    probe& a = w.controllerOf("a");

    a.setEnabled(false);
    w.frames(2);
    EXPECT_EQ(takeEvents(), Events{});
    a.setEnabled(true);
    w.frames(1);
    EXPECT_EQ(takeEvents(), Events{"update a"});

    w.object("a").setActive(false);
    w.frames(2);
    EXPECT_EQ(takeEvents(), Events{});
    w.object("a").setActive(true);
    w.frames(1);
    EXPECT_EQ(takeEvents(), Events{"update a"});
}

TEST_F(Lifecycle, ANewSceneIsCreatedInTheFrameOfTheChangeAndStartsInTheNext) {
    w.scene("other", R"({"objects": [{"name": "z", "controllers": [{"class": "probe"}]}]})");
    w.frames(1);
    // The call is due in the next frame, after the events so far are dropped.
    w.controllerOf("a").later(&probe::leave, 0);
    takeEvents();
    w.frames(1);
    EXPECT_EQ(takeEvents(), (Events{"update a", "create z"}));
    w.frames(1);
    EXPECT_EQ(takeEvents(), (Events{"start z", "update z"}));
}

} // namespace burger::test
