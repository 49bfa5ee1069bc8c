/*
 * Runs an engine on small JSON scenes and checks how a card laid over a scene shares presses, time
 * and updates with it, and how a button that must be held runs. The probes in the scenes write
 * what they hear to one event log, and takeEvents takes lines out of it, so a second look finds
 * only what came since. Time moves only through frames, sixty to the second, so delays are tested
 * by counting them.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace burger::test {

namespace {

using Events = std::vector<std::string>;

// A scene with a button in the middle and an item to drag on the left; a card whose own
// button lies over the scene's.
const char* sceneJson = R"({"objects": [
  {"name": "under", "position": [480, 320], "collider": {"circle": 60}, "button": {"run": "probe.ping", "on": "under"},
   "controllers": [{"class": "probe"}]},
  {"name": "item", "position": [200, 320], "collider": {"box": [80, 80]}, "controllers": [{"class": "dragprobe"}]}
]})";
const char* otherJson = R"({"objects": [{"name": "elsewhere"}]})";
// The name serves both as the object's name and as the target of its button, so a logged ping
// tells which card was tapped.
std::string cardJson(const std::string& name) {
    return R"({"objects": [
  {"name": ")" + name + R"(", "position": [480, 320], "collider": {"circle": 60},
   "button": {"run": "probe.ping", "on": ")" + name + R"("}, "controllers": [{"class": "probe"}]}
]})";
}

class Cards : public ::testing::Test {
protected:
    // One frame lets the opening scene's objects start, and the log is then emptied, so a test
    // sees only the events it causes itself.
    void SetUp() override {
        w.scene("s", sceneJson);
        w.scene("other", otherJson);
        w.scene("card", cardJson("cardbutton"));
        w.scene("card2", cardJson("cardbutton2"));
        w.start("s");
        w.frames(1);
        takeEvents();
    }
    CardLayer& cards() { return w.engine->services().cards; }
    std::string shown() { return w.engine->card() ? w.engine->card()->name() : "none"; }
    void tap(Vec2 at) {
        w.press(at);
        w.release(at);
    }

    TestWorld w;
};

TEST_F(Cards, WhileACardShowsEveryPressIsItsAndNoneReachesTheSceneUnderIt) {
    cards().show("card");
    EXPECT_EQ(takeEvents("create"), Events{"create cardbutton"}) << "made at once";
    w.frames(1);
    EXPECT_EQ(takeEvents("start"), Events{"start cardbutton"});
    tap({480, 320});
    tap({200, 320});
    tap({900, 600});
    EXPECT_EQ(takeEvents(), (Events{"ping cardbutton"})) << "the card's button, and nothing of the scene";
    cards().close();
    EXPECT_EQ(shown(), "card") << "the card goes at the end of the frame";
    w.frames(1);
    EXPECT_EQ(shown(), "none");
    tap({480, 320});
    EXPECT_EQ(takeEvents("ping"), Events{"ping under"}) << "the scene takes presses again";
}

TEST_F(Cards, ADragBegunBeforeTheCardCameEndsInTheSceneWhereItWasLetGo) {
    w.press({200, 320});
    // The press went down on the item before any card was up, so the move and the release still
    // belong to the item.
    cards().show("card");
    w.move({300, 320});
    w.release({300, 320});
    const Events seen = takeEvents();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "drag item"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "dragEnd item"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "ping cardbutton"), seen.end());
}

TEST_F(Cards, APressHeldOnACardThatGoesTapsNothingWhenLetGo) {
    cards().show("card");
    w.frames(1);
    w.press({480, 320});
    cards().close();
    w.frames(1);
    w.release({480, 320});
    EXPECT_EQ(takeEvents("ping"), Events{}) << "neither the card's button nor the scene's under it";
}

TEST_F(Cards, CardsAskedForWhileOneShowsWaitTheirTurnInOrder) {
    // The first shows at once and the others queue, the repeated name included. Each close in the
    // loop needs its frame to bring up the next card; the last close finds no card showing.
    cards().show("card");
    cards().show("card2");
    cards().show("card");
    for (const char* expected : {"card", "card2", "card", "none"}) {
        EXPECT_EQ(shown(), expected);
        cards().close();
        w.frames(1);
    }
}

TEST_F(Cards, ACardStaysOverTheSceneChangesUnderItAndKeepsItsCalls) {
    cards().show("card");
    w.controllerOf<probe>("under").leave();
    w.frames(1);
    EXPECT_EQ(w.engine->scene().name(), "other");
    EXPECT_EQ(shown(), "card");
    // The cast holds because cardJson gives this object a single controller, a probe.
    auto& onCard = static_cast<probe&>(*w.engine->card()->find("cardbutton")->controllers().front());
    onCard.later(&probe::pong, 1.0);
    // 59 frames are 59/60 s, short of the 1 s delay, and two more make 61/60 s, so rounding in the
    // summed time cannot decide the result.
    w.frames(59);
    EXPECT_EQ(takeEvents("pong"), Events{});
    w.frames(2);
    EXPECT_EQ(takeEvents("pong"), Events{"pong cardbutton"}) << "the card's own calls run on its time";
}

TEST_F(Cards, ACardThatHoldsTheSceneStopsItsClockItsCallsAndItsUpdatesUntilItGoes) {
    auto& under = w.controllerOf("under");
    under.later(&probe::ping, 0.5);
    // This flag is static and outlives the test's world, so the last line turns it off again for
    // the tests that follow.
    probe::logUpdates = true;
    cards().show("card");
    cards().holdScene();
    w.frames(120);
    const Events held = takeEvents();
    const auto count = [&held](const std::string& kind) {
        return std::count_if(held.begin(), held.end(), [&kind](const std::string& e) { return e.starts_with(kind); });
    };
    EXPECT_EQ(count("ping"), 0) << "due at 0.5 s of the scene's time, which stood";
    EXPECT_EQ(count("update under"), 0);
    EXPECT_EQ(count("update cardbutton"), 120) << "the card runs on";
    cards().close();
    // The 120 held frames count for nothing. These 29 give the scene at most 29/60 s, short of 0.5
    // s, and three more bring it to at least 31/60 s, even if the frame in which the card goes
    // does not count.
    w.frames(29);
    EXPECT_EQ(takeEvents("ping"), Events{});
    w.frames(3);
    EXPECT_EQ(takeEvents("ping"), Events{"ping under"}) << "half a second of the scene's own time after";
    cards().show("card2");
    w.frames(1);
    EXPECT_FALSE(cards().holdsScene()) << "only the card that asks holds the scene";
    EXPECT_FALSE(takeEvents("update under").empty());
    probe::logUpdates = false;
}

// A button held to run: the scene's, with the hold given in its button.
const char* heldJson = R"({"objects": [
  {"name": "held", "position": [480, 320], "collider": {"circle": 60},
   "button": {"run": "probe.ping", "on": "held", "hold": 1}, "controllers": [{"class": "probe"}]}
]})";

TEST(HeldButton, RunsOnceWhenHeldItsTimeWhileStillDownAndNeverAtATap) {
    TestWorld w;
    w.scene("h", heldJson);
    w.start("h");
    w.frames(1);
    const Vec2 at{480, 320};
    const Button& button = *w.object("held").button();
    w.press(at);
    w.release(at);
    w.press(at);
    w.frames(58);
    // 0.02 is a little more than one frame's share, 1/60, so a count one frame off still passes.
    EXPECT_NEAR(button.holdProgress(), 59.0 / 60, 0.02);
    w.release(at);
    EXPECT_EQ(takeEvents("ping"), Events{}) << "a tap, and a press let go before a second";
    EXPECT_EQ(button.holdProgress(), 0);
    w.press(at);
    w.frames(59);
    EXPECT_EQ(takeEvents("ping"), Events{});
    w.frames(1);
    EXPECT_EQ(takeEvents("ping"), Events{"ping held"}) << "at a second, still held";
    w.frames(120);
    w.release(at);
    EXPECT_EQ(takeEvents("ping"), Events{}) << "once a hold, and not again when let go";
}

} // namespace

} // namespace burger::test
