/*
 * Plays the assembly and box scenes through touches and checks what is shown, heard, recorded and
 * advertised. Step starts a scene with a clean route state, and its helpers turn object names into
 * drags and taps. The tables list what each topping or box should lead to, and each row runs as a
 * test of its own. Choices are read back through findOrderSelection(), whose values live outside
 * the world, so Step resets them at both ends.
 */
#include "TestWorld.hpp"

#include "flow/RouteState.hpp"

#include <gtest/gtest.h>

#include <array>

namespace burger::test {

namespace {

// The game's own assembly and box scenes, with the patty of the frying step chosen.
class Step : public TestWorld {
public:
    // The patty must be set after the reset, which would clear it, and before the scene starts, so
    // that the scene finds it in place.
    explicit Step(const char* scene, std::int32_t patty = 1) {
        resetRouteState();
        *findOrderSelection("meetdrag.meetactive") = patty;
        start(scene);
        frames(1);
    }
    // Without this a choice made in one test would still be set in whichever test runs next in the
    // process.
    ~Step() { resetRouteState(); }

    std::int32_t value(const char* selection) { return *findOrderSelection(selection); }
    // Positions are looked up at each step, so the release follows the target even if the press or
    // the move shifted it.
    void dragOnto(const std::string& item, const std::string& target) {
        press(at(item));
        move(at(target));
        release(at(target));
    }
    void tap(const std::string& name) {
        press(at(name));
        release(at(name));
    }
};

// One cheese or vegetable of the assembly step placed on the burger.
struct Topping {
    // `others` are the remaining layers of the same group, which must give way to `placed`. The
    // code does not follow the number in the item's name: chees1 records 2 and chees2 records 1.
    const char* item;
    const char* placed;
    std::array<const char*, 3> others;
    std::int32_t code;
    bool ad;
};
// GoogleTest finds this by its name and prints the item in messages; without it, it would show the
// raw bytes of the struct.
void PrintTo(const Topping& t, std::ostream* os) { *os << t.item; }

const Topping toppings[] = {
    {"chees1", "chees3", {"chees4", "chees55", "chees66"}, 2, false},
    {"chees2", "chees4", {"chees3", "chees55", "chees66"}, 1, true},
    {"chees5", "chees55", {"chees3", "chees4", "chees66"}, 3, true},
    {"chees6", "chees66", {"chees3", "chees4", "chees55"}, 4, true},
    {"cucumber", "cucumber2", {"onion2", "saled2", "tomato2"}, 1, false},
    {"onion", "onion2", {"cucumber2", "saled2", "tomato2"}, 2, true},
    {"saled", "saled2", {"cucumber2", "onion2", "tomato2"}, 3, true},
    {"tomato", "tomato2", {"cucumber2", "onion2", "saled2"}, 4, true},
};

class AssemblyTopping : public testing::TestWithParam<Topping> {};

TEST_P(AssemblyTopping, ShowsItsLayerInPlaceOfTheOtherThreeAndRecordsTheChoice) {
    const Topping& t = GetParam();
    const bool cheese = std::string(t.item).starts_with("chees");
    Step w("scene7");
    // The plate has to be in place before any topping, for cheeses and vegetables alike.
    w.dragOnto("plate", "collider");
    if (!cheese) {
        // The vegetables' tab, run as its button would; its lock mark stays for the check below.
        w.engine->scene().findController("platedrag")->run("onclick");
        w.frames(1);
    }
    // Shows the other three layers first, so that finding them hidden later proves the drop hid
    // them and not that they had never been shown.
    for (const char* other : t.others) w.object(other).setActive(true);

    w.dragOnto(t.item, "platesh");
    EXPECT_TRUE(w.object(t.placed).activeInHierarchy());
    for (const char* other : t.others) EXPECT_FALSE(w.object(other).activeSelf()) << other;
    EXPECT_EQ(w.value(cheese ? "chees2drag.cheesactive" : "cucumberdrag.vegetableactive"), t.code);
    // The choice of the other group must stay 0, which shows that the two kinds of topping are
    // recorded apart.
    EXPECT_EQ(w.value(cheese ? "cucumberdrag.vegetableactive" : "chees2drag.cheesactive"), 0);
    EXPECT_EQ(w.recorder.ads(Recorder::Ad::Rewarded2), t.ad ? 1 : 0);
    EXPECT_EQ(w.object("lock1").activeSelf(), !cheese) << "a cheese takes the lock mark away, a vegetable does not";
    EXPECT_EQ(w.object(t.placed).audio()->plays(), 1) << "heard as it lands";
    w.frames(30);
    EXPECT_NEAR(w.at(t.item).x, w.at(std::string(t.item) + "rest").x, 0.01) << "back in its slot";
    EXPECT_NEAR(w.at(t.item).y, w.at(std::string(t.item) + "rest").y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(EightToppings, AssemblyTopping, testing::ValuesIn(toppings),
                         [](const testing::TestParamInfo<Topping>& p) { return std::string(p.param.item); });

// One box of the box step, tapped.
struct Box {
    const char* box;
    const char* shadow;
    std::int32_t code;
    bool ad;
};
void PrintTo(const Box& b, std::ostream* os) { *os << b.box; }

const Box boxes[] = {
    {"box5", "box5shadow", 1, false},
    {"box6", "box6shadow", 2, true},
    {"box7", "box7shadow", 3, true},
    {"box8", "box8shadow", 4, true},
};

class BoxTap : public testing::TestWithParam<Box> {};

TEST_P(BoxTap, MarksItsBoxAloneAndRecordsItTwiceTheSame) {
    const Box& b = GetParam();
    Step w("scene8");
    // The way on stays hidden until a box is chosen, so the check inside the loop shows that the
    // tap brought it.
    EXPECT_FALSE(w.object("nextbotton").activeSelf());
    for (int tap = 1; tap <= 2; ++tap) {
        w.tap(b.box);
        for (const Box& other : boxes) {
            // Comparing the pointers is enough: the parameter is a copy of a row of this same
            // table and keeps that row's pointer.
            EXPECT_EQ(w.object(other.shadow).activeSelf(), other.shadow == b.shadow) << other.shadow << ", tap " << tap;
        }
        EXPECT_TRUE(w.object("nextbotton").activeSelf());
        EXPECT_EQ(w.value("boxselect.boxactive"), b.code);
        // A box with an advert asks for it at each tap, also when it is already chosen, so the
        // count equals the number of taps. box5 stays at 0.
        EXPECT_EQ(w.recorder.ads(Recorder::Ad::Rewarded2), b.ad ? tap : 0) << "tap " << tap;
    }
    EXPECT_EQ(w.object(b.shadow).audio()->plays(), 1) << "the mark's sound when it comes, not again while it stays";
}

INSTANTIATE_TEST_SUITE_P(FourBoxes, BoxTap, testing::ValuesIn(boxes),
                         [](const testing::TestParamInfo<Box>& p) { return std::string(p.param.box); });

} // namespace

} // namespace burger::test
