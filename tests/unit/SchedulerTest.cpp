/*
 * Checks when scheduled calls run, in what order, and what becomes of them when their object is
 * hidden or their scene ends. Probes log each call, and the tests step the engine by whole frames
 * of 1/60 s, the first at t = 0, then compare the log.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

const char* twoProbes = R"({"objects": [
  {"name": "a", "controllers": [{"class": "probe"}]},
  {"name": "b", "controllers": [{"class": "probe"}]}
]})";

// Keeps only the pings and pongs, since probes log other events too. It reads the log without
// emptying it, so successive checks in a test see growing totals.
std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const std::string& e : events()) {
        if (e.starts_with("ping") || e.starts_with("pong")) out.push_back(e);
    }
    return out;
}

} // namespace

TEST(Scheduler, RunsEarliestFirstAndTiesInSchedulingOrder) {
    TestWorld w;
    w.scene("s", twoProbes);
    w.start("s");
    w.controllerOf("a").later(&probe::pong, 0.5);
    // Three calls tie at 0.2 and are scheduled as b, a, b. Ordering ties by object or by operation
    // would give another result.
    w.controllerOf("b").later(&probe::ping, 0.2);
    w.controllerOf("a").later(&probe::ping, 0.2);
    w.controllerOf("b").later(&probe::pong, 0.2);
    w.frames(40);
    EXPECT_EQ(calls(), (std::vector<std::string>{"ping b", "ping a", "pong b", "pong a"}));
}

TEST(Scheduler, CallRunsInTheFrameItComesDue) {
    TestWorld w;
    w.scene("s", twoProbes);
    Engine& e = w.start("s");
    w.controllerOf("a").later(&probe::ping, 1.0); // at t = 0: due in the frame of t = 1.0, the 61st
    w.frames(60);
    EXPECT_TRUE(calls().empty()) << "ran at t=" << e.now();
    w.frames(1);
    EXPECT_EQ(calls().size(), 1u);
}

TEST(Scheduler, RepeatingCallFirstAfterDelayThenEveryPeriod) {
    TestWorld w;
    w.scene("s", twoProbes);
    w.start("s");
    w.controllerOf("a").every(&probe::ping, 1.0, 0.5);
    w.frames(60); // t = 0 .. 59/60
    EXPECT_EQ(calls().size(), 0u);
    w.frames(1); // t = 1.0
    EXPECT_EQ(calls().size(), 1u);
    w.frames(30); // t up to 1.5
    EXPECT_EQ(calls().size(), 2u);
    // Frame 151 is t = 2.5, so the calls at 1.0, 1.5, 2.0 and 2.5 make 4.
    w.frames(60); // t up to 2.5
    EXPECT_EQ(calls().size(), 4u);
}

TEST(Scheduler, CallsSurviveHidingAndDisablingButNotLeavingTheScene) {
    TestWorld w;
    w.scene("s", twoProbes);
    w.scene("other", R"({"objects": []})");
    w.start("s");
    probe& a = w.controllerOf("a");
    a.later(&probe::ping, 0.1);
    a.later(&probe::hide, 0.0);
    a.setEnabled(false);
    w.frames(10);
    EXPECT_EQ(calls(), std::vector<std::string>{"ping a"});

    probe& b = w.controllerOf("b");
    b.every(&probe::pong, 0.2, 0.2);
    // Leaves at 0.1, before the first pong is due at 0.2, so no pong may ever appear.
    b.later(&probe::leave, 0.1);
    w.frames(60);
    EXPECT_EQ(w.engine->scene().name(), "other");
    EXPECT_EQ(calls(), std::vector<std::string>{"ping a"}) << "the old scene's calls went with it";
    EXPECT_EQ(w.engine->scene().scheduler().pending(), 0u);
}

TEST(Scheduler, AnOperationTheClassDoesNotDescribeIsAnErrorAtTheCall) {
    // A misspelt operation does not build; one left out of the class's description is
    // refused where it is scheduled, naming the class.
    TestWorld w;
    w.scene("s", twoProbes);
    w.start("s");
    try {
        w.controllerOf("a").later(&probe::undescribed, 1.0);
        FAIL() << "expected an error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("class 'probe'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("does not describe"), std::string::npos) << e.what();
    }
    // The refused call must not stay in the queue.
    EXPECT_EQ(w.engine->scene().scheduler().pending(), 0u);
}

} // namespace burger::test
