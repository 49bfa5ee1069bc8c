#include "TestWorld.hpp"

#include "flow/DigitNumber.hpp"
#include "platform/ParentalGate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace burger::test {

namespace {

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
    std::string shown() { return w.engine->card() ? w.engine->card()->name() : "none"; }

    TestWorld w;
};

TEST_F(Gate, OffItOpensTheAddressAtOnce) {
    gate().setOn(false);
    gate().open(address);
    EXPECT_EQ(w.recorder.urls(), std::vector<std::string>{address});
    EXPECT_EQ(shown(), "none");
}

TEST_F(Gate, OnTheAddressWaitsBehindTheCardAndOpensOnlyWhenPassed) {
    ASSERT_TRUE(gate().on()) << "on unless turned off";
    gate().open(address);
    EXPECT_TRUE(w.recorder.urls().empty());
    EXPECT_EQ(shown(), "parental gate");
    gate().open(another);
    EXPECT_EQ(w.recorder.logLines().size(), 1u) << "a second address while one waits is said, not opened";
    gate().passed();
    w.frames(1);
    EXPECT_EQ(w.recorder.urls(), std::vector<std::string>{address}) << "exactly the address asked for";
    EXPECT_EQ(shown(), "none");
    gate().passed();
    EXPECT_EQ(w.recorder.urls().size(), 1u) << "opened once";
}

TEST_F(Gate, RefusedTheAddressIsDroppedAndTheNextOneWaitsAfresh) {
    gate().open(address);
    gate().refused();
    w.frames(1);
    EXPECT_EQ(shown(), "none");
    gate().open(another);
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
        if (!place->activeSelf()) continue;
        const auto& digits = place->children();
        const auto on = std::find_if(digits.begin(), digits.end(), [](const SceneObject* d) { return d->activeSelf(); });
        value = value * 10 + static_cast<int>(on - digits.begin());
    }
    return value;
}

TEST_F(Gate, EachShowingDealsANewSumWithOneRightAnswerAmongRisingOnes) {
    std::set<std::pair<int, int>> sums;
    for (int showing = 0; showing < 40; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        gate().open(address);
        const Scene& card = *w.engine->card();
        const int a = shownNumber(*card.find("first"));
        const int b = shownNumber(*card.find("second"));
        sums.insert({a, b});
        std::vector<std::pair<float, int>> answers; // x, number
        int right = 0;
        for (const char* name : {"answer", "wrong1", "wrong2", "wrong3"}) {
            const SceneObject& button = *card.find(name);
            const int n = shownNumber(*button.children().front());
            answers.emplace_back(button.position().x, n);
            right += n == a + b ? 1 : 0;
            if (std::string(name) == "answer") {
                EXPECT_EQ(n, a + b) << "the right answer's button";
            }
        }
        EXPECT_EQ(right, 1) << "one right answer";
        std::sort(answers.begin(), answers.end());
        for (std::size_t i = 1; i < answers.size(); ++i) {
            EXPECT_LT(answers[i - 1].second, answers[i].second) << "rising from left to right, all different";
            EXPECT_GT(answers[i].first - answers[i - 1].first, 100) << "each in a slot of its own";
        }
        gate().refused();
        w.frames(1);
    }
    EXPECT_GT(sums.size(), 20u) << "a new sum most times";
}

// A number built in a scene of its own: `places` places of `digits` pictured digits.
struct Built {
    Scene scene{"digits"};
    SceneObject* number = nullptr;
    Built(int places, int digits) {
        number = &scene.createObject("n", scene.root());
        for (int p = 0; p < places; ++p) {
            SceneObject& place = scene.createObject("p" + std::to_string(p), *number);
            place.setLocalPosition({p == 0 ? -20.0f : 20.0f, 0, 0});
            for (int d = 0; d < digits; ++d) {
                SceneObject& digit = scene.createObject("p" + std::to_string(p) + "d" + std::to_string(d), place);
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
    for (const auto& c : cases) {
        DigitNumber::show(*built.number, c.value);
        EXPECT_EQ(shownNumber(*built.number), c.value);
        EXPECT_FLOAT_EQ(built.number->children()[1]->localPosition().x, c.onesX) << c.value;
    }
}

} // namespace

} // namespace burger::test
