/*
 * Drives scene9 through its controllers and pointer input, then checks which objects are on, which
 * ads were asked for and what the selections hold. The selections live outside any engine and are
 * reached by name through findOrderSelection, so they outlast a scene: a test resets them, writes
 * its choices, and only then opens the scene that reads them. SidePlacement and OpeningDisplay run
 * over tables through LastStep. The photo test builds an engine of its own, to look at the scene
 * from inside the ad call.
 */
#include "TestWorld.hpp"

#include "flow/RouteState.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace burger::test {

namespace {

// The game's own last scene, opened with the selections given.
class LastStep : public TestWorld {
public:
    // The choices go in before start(), because the opening frame is what displays them. Each name
    // must be one findOrderSelection knows, as its result is written through unchecked.
    explicit LastStep(std::initializer_list<std::pair<const char*, std::int32_t>> choices = {}) {
        resetRouteState();
        for (const auto& [name, value] : choices) *findOrderSelection(name) = value;
        start("scene9");
        frames(1);
    }
    // The selections are shared by all the tests in the process, so a choice left here would show
    // up in the next one.
    ~LastStep() { resetRouteState(); }

    std::int32_t value(const char* selection) { return *findOrderSelection(selection); }
    Controller& controller(const char* cls) { return *engine->scene().findController(cls); }
    // The target's position is looked up anew for the release, after the move has been handled.
    void dragOnto(const std::string& item, const std::string& target) {
        press(at(item));
        move(at(target));
        release(at(target));
    }
};

// One side item placed beside the burger.
struct Side {
    const char* item;
    const char* tab; // the drinkactive operation that opens its panel
    const char* target;
    const char* placed;
    // The rest of the group, which the drop has to switch off.
    std::array<const char*, 3> others;
    const char* sparkles;
    // Whether the drop asks for one Rewarded2 ad; in each group of four a single side goes
    // without: colddrink, fried and popcorn4.
    bool ad;
    std::int32_t kind;      // friesselect: a drink 1, popcorn 2, fries 3
    std::int32_t popcorn;   // popcornactive
};
// GoogleTest finds this by argument type and names the side in a failure instead of dumping the
// struct's bytes.
void PrintTo(const Side& s, std::ostream* os) { *os << s.item; }

const Side sides[] = {
    {"cane", "onclick", "collider", "cane2", {"drinkshadow", "juice3", "juice4"}, "drinksparkles", true, 1, 0},
    {"colddrink", "onclick", "juicecollider", "drinkshadow", {"cane2", "juice3", "juice4"}, "drinksparkles", false, 1, 0},
    {"juice", "onclick", "juicecollider", "juice3", {"cane2", "drinkshadow", "juice4"}, "drinksparkles", true, 1, 0},
    {"juice2", "onclick", "juicecollider", "juice4", {"cane2", "drinkshadow", "juice3"}, "drinksparkles", true, 1, 0},
    {"fried", "onclick3", "juicecollider", "fried2shadow", {"fried5", "fried6", "fried7"}, "friessparkles", false, 3, 0},
    {"fried2", "onclick3", "juicecollider", "fried7", {"fried5", "fried6", "fried2shadow"}, "friessparkles", true, 3, 0},
    {"fried3", "onclick3", "juicecollider", "fried5", {"fried6", "fried7", "fried2shadow"}, "friessparkles", true, 3, 0},
    {"fried4", "onclick3", "juicecollider", "fried6", {"fried5", "fried7", "fried2shadow"}, "friessparkles", true, 3, 0},
    {"popcorn1", "onclick2", "juicecollider", "popcorn5", {"popcorn6", "popcorn7", "popcorn2shadow"}, "popcornsparkles", true, 2, 1},
    {"popcorn2", "onclick2", "juicecollider", "popcorn6", {"popcorn5", "popcorn7", "popcorn2shadow"}, "popcornsparkles", true, 2, 0},
    {"popcorn3", "onclick2", "juicecollider", "popcorn7", {"popcorn5", "popcorn6", "popcorn2shadow"}, "popcornsparkles", true, 2, 0},
    {"popcorn4", "onclick2", "juicecollider", "popcorn2shadow", {"popcorn5", "popcorn6", "popcorn7"}, "popcornsparkles", false, 2, 0},
};

class SidePlacement : public testing::TestWithParam<Side> {};

TEST_P(SidePlacement, ShowsItsSideInPlaceOfTheOtherThreeTheCameraButtonAndRecordsItsKind) {
    const Side& s = GetParam();
    LastStep w;
    w.controller("drinkactive").run(s.tab);
    w.frames(1);
    // Switched on by hand first; otherwise finding them off after the drop would prove nothing.
    for (const char* other : s.others) w.object(other).setActive(true);
    EXPECT_FALSE(w.object("camerabutton").activeSelf());

    w.dragOnto(s.item, s.target);
    // Checked through the hierarchy, so a hidden parent fails it too, while the others below need
    // only their own flag off.
    EXPECT_TRUE(w.object(s.placed).activeInHierarchy());
    for (const char* other : s.others) EXPECT_FALSE(w.object(other).activeSelf()) << other;
    EXPECT_TRUE(w.object("camerabutton").activeSelf());
    EXPECT_TRUE(w.object(s.sparkles).particles()->isPlaying());
    EXPECT_EQ(w.object(s.sparkles).audio()->plays(), 1);
    EXPECT_EQ(w.recorder.ads(Recorder::Ad::Rewarded2), s.ad ? 1 : 0);
    EXPECT_EQ(w.value("drinkactive.friesselect"), s.kind);
    EXPECT_EQ(w.value("popcorn1drag.popcornactive"), s.popcorn);
    w.frames(30);
    // The slot is marked by an object named after the item, "canerest" for "cane"; the 30 frames
    // give the item time to get back there.
    EXPECT_NEAR(w.at(s.item).x, w.at(std::string(s.item) + "rest").x, 0.01) << "back in its slot";
}

INSTANTIATE_TEST_SUITE_P(TwelveSides, SidePlacement, testing::ValuesIn(sides),
                         [](const testing::TestParamInfo<Side>& p) { return std::string(p.param.item); });

// The opening shows, for each selection, the object of its value and no other.
struct Shown {
    const char* selection;
    // Value v is at index v - 1: for boxselect.boxactive, 2 shows box2 and shadow4. A value may
    // show several objects.
    std::vector<std::vector<const char*>> byValue; // what values 1, 2, ... show
};
void PrintTo(const Shown& s, std::ostream* os) { *os << s.selection; }

const Shown shownAtOpening[] = {
    {"cucumberdrag.vegetableactive", {{"cucumberactive"}, {"onionactive"}, {"saledactive"}, {"tomatoactive"}}},
    {"chees2drag.cheesactive", {{"chees2active"}, {"chees1active"}, {"chees5active"}, {"chees6active"}}},
    {"meetdrag.meetactive", {{"meet"}, {"chicken"}}},
    {"boxselect.boxactive", {{"box1", "shadow5"}, {"box2", "shadow4"}, {"box3", "shadow3"}, {"box4", "shadow2"}}},
};

class OpeningDisplay : public testing::TestWithParam<Shown> {};

TEST_P(OpeningDisplay, ShowsTheChosenOneAndNothingForNoChoiceOrAnUnknownOne) {
    const Shown& s = GetParam();
    const std::int32_t last = static_cast<std::int32_t>(s.byValue.size());
    // None, a negative, one past the last and a far one: with four choices 0, -1, 5 and 100. No v
    // equals any of these, so the comparison below then expects every object off.
    std::vector<std::int32_t> values{0, -1, last + 1, 100};
    for (std::int32_t v = 1; v <= last; ++v) values.push_back(v);
    for (std::int32_t value : values) {
        // A fresh scene for each value, since the choice is read at the opening.
        LastStep w({{s.selection, value}});
        for (std::int32_t v = 1; v <= last; ++v) {
            for (const char* object : s.byValue[static_cast<std::size_t>(v - 1)]) {
                EXPECT_EQ(w.object(object).activeSelf(), v == value) << object << " with " << s.selection << " " << value;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourSelections, OpeningDisplay, testing::ValuesIn(shownAtOpening),
                         [](const testing::TestParamInfo<Shown>& p) {
                             const std::string name = p.param.selection;
                             // Keeps what follows the dot, "vegetableactive" for the first row,
                             // because GoogleTest allows no dot in a test name.
                             return name.substr(name.find('.') + 1);
                         });

// An ad service that looks at the scene when the interstitial is asked for.
class WatchingAds : public AdService {
public:
    // Called inside ShowInterstitial, so it sees the scene as it stands halfway through the
    // photo's operation.
    std::function<void()> onInterstitial;
    int interstitials = 0;
    void ShowInterstitial() override {
        ++interstitials;
        // Calling an empty std::function throws, so the callback stays optional.
        if (onInterstitial) onInterstitial();
    }
    void ShowVideo() override {}
    void ShowRewardedVideo1() override {}
    void ShowRewardedVideo2() override {}
};

// The photo frames the order, darkens the rest, flashes and hides the panels; the ad is
// asked for after that and before the chosen things are shown; the camera goes 0.5 s later.
TEST(Photo, AsksForItsAdAfterTheFlashAndBeforeTheChoicesAndThenTheCameraGoes) {
    TestWorld w;
    resetRouteState();
    WatchingAds ads;
    // The world only lends its parts here; this second engine is the one that runs, as it must be
    // given the watching ads.
    Engine engine(w.assets, w.registry, w.device, w.audio, ads);
    engine.start("scene9");
    engine.frame(1.0 / 60);
    // Chosen after the opening, so the photo is what shows them.
    *findOrderSelection("cucumberdrag.vegetableactive") = 4;
    *findOrderSelection("boxselect.boxactive") = 1;
    *findOrderSelection("drinkactive.friesselect") = 3;
    auto active = [&](const char* name) { return engine.scene().find(name)->activeSelf(); };
    std::vector<bool> atTheAd;
    ads.onInterstitial = [&] {
        for (const char* name : {"frame", "blacklayer", "flash"}) atTheAd.push_back(active(name));
        // These must still be off, so they are stored negated: three that are on and seven that
        // are off make ten times true.
        for (const char* name : {"grid", "grid2", "grid3", "grid4", "tomatoactive", "box1", "fries"}) {
            atTheAd.push_back(!active(name));
        }
    };
    engine.scene().findController("picture")->run("onclick2");
    // The exact length counts as well: a second request during the same photo would have added ten
    // more entries.
    EXPECT_EQ(atTheAd, std::vector<bool>(10, true));
    EXPECT_TRUE(active("tomatoactive"));
    EXPECT_TRUE(active("box1"));
    EXPECT_TRUE(active("fries"));
    // At the opening, value 1 shows box1 and shadow5 together; the photo turns on box1 alone.
    EXPECT_FALSE(active("shadow5")) << "the photo shows the box, its mark is the opening's";
    EXPECT_EQ(engine.scene().find("cameraaudio")->audio()->plays(), 1);
    // The photo was taken between frames; 0.5 s later comes in the frame after the 30th.
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
    EXPECT_TRUE(active("camera"));
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
    EXPECT_FALSE(active("camera"));
    EXPECT_FALSE(active("camerabutton"));

    engine.scene().findController("picture")->run("onclick2");
    // Only the count is checked this time: the chosen things are already on, so the list now has
    // entries that are not true.
    EXPECT_EQ(ads.interstitials, 2) << "a second photo asks again";
    resetRouteState();
}

} // namespace

} // namespace burger::test
