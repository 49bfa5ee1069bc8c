/*
 * Drops each of twenty items on its target and checks everything the placement should change:
 * objects shown and hidden, choices recorded, an ad requested, particles and sound, and the item's
 * return. Each table row gives one item's expected results, and the single test body runs once per
 * row in a fresh world. The recorded choices live outside that world, so they are reset before and
 * after each run.
 */
#include "TestWorld.hpp"

#include "flow/RouteState.hpp"

#include <gtest/gtest.h>

#include <array>

namespace burger::test {

namespace {

// One item of a choice group placed on its target in the fixture scenes.
struct Row {
    const char* scene;
    const char* item;
    const char* target;
    const char* placed;
    // The placed objects of the other three items in the same group, which this placement must
    // hide.
    std::array<const char*, 3> others;
    const char* selection; // nullptr: the item records no choice
    // The number expected under selection, or 0 where no choice is recorded.
    int code;
    // Whether the placement asks for one Rewarded2 ad; otherwise none may be requested.
    bool ad;
    int side = 0; // the kind of side a side item records: a drink 1, popcorn 2, fries 3
};
// GoogleTest finds this by argument type and uses it to print a failing row, so it must stay in
// the namespace of Row.
void PrintTo(const Row& row, std::ostream* os) { *os << row.item << " in " << row.scene; }

// The codes do not follow the items' order: chees1 records 2 and chees2 records 1. Among the
// popcorn items only popcorn1 has a choice of its own, while every side item records its kind.
const Row rows[] = {
    {"assembly", "chees1", "platesh", "chees3", {"chees4", "chees55", "chees66"}, "chees2drag.cheesactive", 2, false},
    {"assembly", "chees2", "platesh", "chees4", {"chees3", "chees55", "chees66"}, "chees2drag.cheesactive", 1, true},
    {"assembly", "chees5", "platesh", "chees55", {"chees3", "chees4", "chees66"}, "chees2drag.cheesactive", 3, true},
    {"assembly", "chees6", "platesh", "chees66", {"chees3", "chees4", "chees55"}, "chees2drag.cheesactive", 4, true},
    {"assembly", "cucumber", "platesh", "cucumber2", {"onion2", "saled2", "tomato2"}, "cucumberdrag.vegetableactive", 1, false},
    {"assembly", "onion", "platesh", "onion2", {"cucumber2", "saled2", "tomato2"}, "cucumberdrag.vegetableactive", 2, true},
    {"assembly", "saled", "platesh", "saled2", {"cucumber2", "onion2", "tomato2"}, "cucumberdrag.vegetableactive", 3, true},
    {"assembly", "tomato", "platesh", "tomato2", {"cucumber2", "onion2", "saled2"}, "cucumberdrag.vegetableactive", 4, true},
    {"sides", "cane", "collider", "cane2", {"juice3", "juice4", "drinkshadow"}, nullptr, 0, true, 1},
    {"sides", "colddrink", "juicecollider", "drinkshadow", {"cane2", "juice3", "juice4"}, nullptr, 0, false, 1},
    {"sides", "juice", "juicecollider", "juice3", {"cane2", "juice4", "drinkshadow"}, nullptr, 0, true, 1},
    {"sides", "juice2", "juicecollider", "juice4", {"cane2", "juice3", "drinkshadow"}, nullptr, 0, true, 1},
    {"sides", "fried", "juicecollider", "fried2shadow", {"fried5", "fried6", "fried7"}, nullptr, 0, false, 3},
    {"sides", "fried2", "juicecollider", "fried7", {"fried5", "fried6", "fried2shadow"}, nullptr, 0, true, 3},
    {"sides", "fried3", "juicecollider", "fried5", {"fried6", "fried7", "fried2shadow"}, nullptr, 0, true, 3},
    {"sides", "fried4", "juicecollider", "fried6", {"fried5", "fried7", "fried2shadow"}, nullptr, 0, true, 3},
    {"sides", "popcorn1", "juicecollider", "popcorn5", {"popcorn6", "popcorn7", "popcorn2shadow"}, "popcorn1drag.popcornactive", 1, true, 2},
    {"sides", "popcorn2", "juicecollider", "popcorn6", {"popcorn5", "popcorn7", "popcorn2shadow"}, nullptr, 0, true, 2},
    {"sides", "popcorn3", "juicecollider", "popcorn7", {"popcorn5", "popcorn6", "popcorn2shadow"}, nullptr, 0, true, 2},
    {"sides", "popcorn4", "juicecollider", "popcorn2shadow", {"popcorn5", "popcorn6", "popcorn7"}, nullptr, 0, false, 2},
};

class DropAndReturn : public testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        // A choice left by an earlier test would break the check below that unrelated entries are
        // 0.
        resetRouteState();
        w.assets.addSceneFolder(BURGER_TEST_SCENES "/interaction");
        w.start(GetParam().scene);
        w.frames(1);
    }
    void TearDown() override { resetRouteState(); }

    // Shows every object that a placement may hide, so that hiding is seen.
    void showAll(const Row& row) {
        for (const char* o : row.others) w.object(o).setActive(true);
    }

    TestWorld w;
};

TEST_P(DropAndReturn, PlacingShowsItsOwnPlacedObjectAndHidesTheOtherThree) {
    const Row& row = GetParam();
    showAll(row);
    // Taken before the drag, because the item is expected back at this point as soon as it is let
    // go.
    const Vec2 start = w.at(row.item);
    // The unchecked cast relies on the item's first controller being a DropAndReturnItem, as it
    // must be for every row.
    const auto& family = static_cast<DropAndReturnItem&>(*w.object(row.item).controllers().at(0));

    w.press(start);
    w.move(w.at(row.target));
    w.release(w.at(row.target));

    EXPECT_TRUE(w.object(row.placed).activeSelf());
    for (const char* other : row.others) EXPECT_FALSE(w.object(other).activeSelf()) << other;
    // Looks at every recorded choice, not just the row's own, so a write to the wrong entry is
    // caught. For popcorn1, "popcorn1drag.popcornactive" must be 1, "drinkactive.friesselect" 2
    // and the rest 0.
    for (const OrderSelectionEntry& s : orderSelections()) {
        const bool written = row.selection && std::string(s.name) == row.selection;
        const bool side = std::string(s.name) == "drinkactive.friesselect";
        EXPECT_EQ(*s.value, written ? row.code : side ? row.side : 0) << s.name;
    }
    EXPECT_EQ(w.recorder.ads(Recorder::Ad::Rewarded2), row.ad ? 1 : 0);
    EXPECT_TRUE(family.Particle->isPlaying());
    EXPECT_EQ(family.particleaudio->plays(), 1);
    if (std::string(row.scene) == "assembly") {
        const bool cheese = std::string(row.item).starts_with("chees");
        EXPECT_EQ(w.object("lock1").activeSelf(), !cheese) << "any placed cheese takes the lock away";
    } else {
        EXPECT_TRUE(w.object("camerabutton").activeSelf());
    }

    // Let go at once: back at the start; 0.5 s after the placement, at its rest marker.
    EXPECT_NEAR(w.at(row.item).x, start.x, 0.01);
    EXPECT_NEAR(w.at(row.item).y, start.y, 0.01);
    // Thirty frames at 60 a second make up the 0.5 s. The marker is found by name, so chees1 needs
    // an object called "chees1rest" in its scene.
    w.frames(30);
    EXPECT_NEAR(w.at(row.item).x, w.at(std::string(row.item) + "rest").x, 0.01);
    EXPECT_NEAR(w.at(row.item).y, w.at(std::string(row.item) + "rest").y, 0.01);
}

// Item names become test names, so they must be unique across both scenes and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(TwentyItems, DropAndReturn, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& param) { return std::string(param.param.item); });

} // namespace

} // namespace burger::test
