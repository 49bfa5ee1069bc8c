#include "TestWorld.hpp"

#include "flow/DigitNumber.hpp"
#include "platform/ParentalGate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace burger::test {

namespace {

// Two different addresses, so a test can tell which request was opened.
constexpr const char* address = "https://store.example.com/apps/a";
constexpr const char* another = "https://store.example.com/apps/b";

class Gate : public ::testing::Test {
protected:
    void SetUp() override {
        w.scene("s", R"({"objects": [{"name": "nothing"}]})");
        w.start("s");
        w.frames(1);
    }
    ParentalGate& gate() { return w.engine->services().gate; }
    // card() is null while no card shows, so "none" stands for that.
    std::string shown() { return w.engine->card() ? w.engine->card()->name() : "none"; }

    TestWorld w;
};

TEST_F(Gate, OffItOpensTheAddressAtOnce) {
    gate().setOn(false);
    gate().open(address);
    // No frame runs in between: with the gate off, open itself passes the address on.
    EXPECT_EQ(w.recorder.urls(), std::vector<std::string>{address});
    EXPECT_EQ(shown(), "none");
}

TEST_F(Gate, OnTheAddressWaitsBehindTheCardAndOpensOnlyWhenPassed) {
    ASSERT_TRUE(gate().on()) << "on unless turned off";
    gate().open(address);
    EXPECT_TRUE(w.recorder.urls().empty());
    EXPECT_EQ(shown(), "parental gate");
    // One address can wait at a time. This second request is dropped with a log line, and the
    // first stays the one that passed() opens.
    gate().open(another);
    EXPECT_EQ(w.recorder.logLines().size(), 1u) << "a second address while one waits is said, not opened";
    gate().passed();
    // The card is gone only once a frame has run, so a check of shown() needs this step.
    w.frames(1);
    EXPECT_EQ(w.recorder.urls(), std::vector<std::string>{address}) << "exactly the address asked for";
    EXPECT_EQ(shown(), "none");
    // Nothing waits any more, so passing again must open nothing.
    gate().passed();
    EXPECT_EQ(w.recorder.urls().size(), 1u) << "opened once";
}

TEST_F(Gate, RefusedTheAddressIsDroppedAndTheNextOneWaitsAfresh) {
    gate().open(address);
    gate().refused();
    w.frames(1);
    EXPECT_EQ(shown(), "none");
    gate().open(another);
    // Had refused() kept the first address, it would turn up here in place of the second or beside
    // it.
    gate().passed();
    EXPECT_EQ(w.recorder.urls(), std::vector<std::string>{another});
}

// A gate whose card cannot be made raises it (the window says so and plays on, a test run
// ends as bad data) and leaves nothing half-done: no card, nothing opened, nothing waiting,
// so that the next address tries the card afresh.
TEST_F(Gate, ACardThatCannotBeMadeLeavesNoCardAndNothingWaiting) {
    const struct {
        const char* what;
        const char* json;
    } broken[] = {
        {"not JSON", "{"},
        {"an unknown class", R"({"objects": [{"name": "a", "controllers": [{"class": "nosuch"}]}]})"},
        {"a missing picture", R"({"objects": [{"name": "a", "image": {"sprite": "nosuch", "size": [8, 8]}}]})"},
    };
    for (const auto& c : broken) {
        TestWorld world;
        world.scene("s", R"({"objects": [{"name": "nothing"}]})");
        world.scene("parental gate", c.json);
        world.start("s");
        ParentalGate& g = world.engine->services().gate;
        for (const char* url : {address, another}) {
            EXPECT_THROW(g.open(url), GameError) << c.what;
            world.frames(1);
            EXPECT_EQ(world.engine->card(), nullptr) << c.what;
        }
        EXPECT_TRUE(world.recorder.urls().empty()) << c.what;
        EXPECT_TRUE(world.recorder.logLines().empty()) << c.what << ": the second was not taken as waiting";
    }
}

// The number a digit number shows, read back from which digits show.
int shownNumber(const SceneObject& number) {
    int value = 0;
    for (const SceneObject* place : number.children()) {
        // A number under ten hides its tens place. Skipping that place reads 7 as 7.
        if (!place->activeSelf()) continue;
        const auto& digits = place->children();
        const auto on = std::find_if(digits.begin(), digits.end(), [](const SceneObject* d) { return d->activeSelf(); });
        // A digit's index among its siblings is its value: for 14 the tens show child 1 and the
        // ones child 4, so value goes 0, 1, 14. With no digit on, the index is the number of
        // children, so a place of ten digits would add 10.
        value = value * 10 + static_cast<int>(on - digits.begin());
    }
    return value;
}

// Keys in the answer a play script's `tap =parentalgate.ANSWER` keys in, as a person would.
void key(TestWorld& w, std::string_view answer) {
    const auto& gate = *w.engine->card()->findController("parentalgate");
    const std::vector<const SceneObject*> presses = gate.pressesFor(answer);
    ASSERT_FALSE(presses.empty());
    for (const SceneObject* key : presses) {
        const Vec3 at = key->position();
        w.press({at.x, at.y});
        w.release({at.x, at.y});
    }
    w.frames(1); // the card goes at the end of the frame
}

TEST_F(Gate, EachShowingDealsANewSumOfTwoTwoDigitNumbersThatTheKeyedAnswerPasses) {
    std::set<std::pair<int, int>> sums;
    for (int showing = 0; showing < 40; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        gate().open(address);
        const Scene& card = *w.engine->card();
        const int a = shownNumber(*card.find("first"));
        const int b = shownNumber(*card.find("second"));
        EXPECT_GE(std::min(a, b), 12);
        EXPECT_LE(std::max(a, b), 49);
        sums.insert({a, b});
        w.frames(31); // the keys take no press in the card's first half second
        key(w, showing % 2 ? "wronganswer" : "rightanswer");
        EXPECT_EQ(shown(), "none");
        EXPECT_EQ(w.recorder.urls().size(), static_cast<std::size_t>(showing / 2 + 1)) << "right answers open";
    }
    EXPECT_GT(sums.size(), 30u) << "a new sum most times";
}

TEST_F(Gate, ThreeWrongAnswersInARowLockItForAMinuteOfGameTime) {
    // What each answer is, and whether the address opens: a right one clears the count,
    // closing the card is no answer, and within the minute even a right one opens nothing.
    const struct {
        const char* answer; // "right", "wrong", "close"
        double after;       // seconds of game time before it
        bool opens;
    } answers[] = {
        {"wrong", 0, false}, {"wrong", 0, false}, {"right", 0, true},  {"wrong", 0, false}, {"close", 0, false},
        {"wrong", 0, false}, {"wrong", 0, false}, {"right", 1, false}, {"right", 58.5, false}, {"right", 0.6, true},
    };
    std::size_t opened = 0;
    for (const auto& a : answers) {
        SCOPED_TRACE(std::string(a.answer) + " after " + std::to_string(a.after));
        w.frames(static_cast<int>(a.after * 60));
        gate().open(address);
        const std::string answer = a.answer;
        answer == "right" ? gate().passed() : answer == "wrong" ? gate().wrong() : gate().refused();
        w.frames(1);
        opened += a.opens ? 1 : 0;
        EXPECT_EQ(w.recorder.urls().size(), opened);
        EXPECT_EQ(shown(), "none");
    }
}

// A number built in a scene of its own: `places` places of `digits` pictured digits.
struct Built {
    Scene scene{"digits"};
    SceneObject* number = nullptr;
    Built(int places, int digits) {
        number = &scene.createObject("n", scene.root());
        for (int p = 0; p < places; ++p) {
            SceneObject& place = scene.createObject("p" + std::to_string(p), *number);
            // The first place is the tens, on the left; another goes to the right.
            place.setLocalPosition({p == 0 ? -20.0f : 20.0f, 0, 0});
            for (int d = 0; d < digits; ++d) {
                SceneObject& digit = scene.createObject("p" + std::to_string(p) + "d" + std::to_string(d), place);
                // The digits share one sprite, because the tests look at which child is active,
                // not at its picture.
                digit.setImage(std::make_unique<Image>(digit, "digit_0", Vec2{10, 10}));
            }
        }
    }
};

TEST(DigitNumber, AMisbuiltNumberIsASceneErrorNamingTheField) {
    const struct {
        int places, digits;
        const char* says;
    } cases[] = {
        {1, 10, "field 'first': 'n' needs two places, the tens and the ones"},
        {2, 9, "field 'first': 'p0' of 'n' needs the ten digits 0 to 9"},
    };
    for (const auto& c : cases) {
        Built built(c.places, c.digits);
        try {
            DigitNumber::check(built.number, "first");
            // Reached only when check lets a misbuilt number through.
            ADD_FAILURE() << c.says;
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
        }
    }
    EXPECT_THROW(DigitNumber::check(nullptr, "first"), GameError);
    Built good(2, 10);
    EXPECT_NO_THROW(DigitNumber::check(good.number, "first"));
}

TEST(DigitNumber, ShowsItsDigitsTheOnesAloneInTheMiddleUnderTen) {
    Built built(2, 10);
    const struct {
        int value;
        float onesX;
    } cases[] = {{14, 20}, {7, 0}, {90, 20}, {0, 0}, {10, 20}};
    // The same number is reused from case to case, so going from 7 to 90 also checks that the tens
    // come back and the ones move from the middle to x = 20 again. 0 shows a single digit in the
    // middle.
    for (const auto& c : cases) {
        DigitNumber::show(*built.number, c.value);
        EXPECT_EQ(shownNumber(*built.number), c.value);
        EXPECT_FLOAT_EQ(built.number->children()[1]->localPosition().x, c.onesX) << c.value;
    }
}

} // namespace

} // namespace burger::test
