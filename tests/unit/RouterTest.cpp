#include "TestWorld.hpp"

#include "flow/RouteState.hpp"
#include "flow/RouteTable.hpp"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace burger {

// A failing case names its route, not the bytes of the row.
void PrintTo(const Route& route, std::ostream* os) {
    *os << route.operation << " -> '" << route.scene << "' on " << (route.flagName ? route.flagName : "no flag");
}

namespace test {

namespace {

// 60 frames a second, as the play scripts run: the router's 2 s fall due on frame 121.
constexpr int framesBeforeTheRoute = 120;

// The step scenes by step number, as the game names them.
const std::map<int, std::string> stepScenes{
    {2, "scene 2"}, {3, "scene 3"}, {4, "scene 4"}, {5, "scene5"},
    {6, "scene6"},  {7, "scene7"},  {8, "scene8"},  {9, "scene9"},
};

// What a flag asks for, read from its name: "jugdrag.scene3changetoscene4" is step 3
// asking for step 4. The table's scenes and order are checked against this, so that a
// slip in the table cannot pass by being read on both sides.
struct StepChange {
    int from;
    int to;
};
StepChange askedFor(const Route& route) {
    constexpr std::string_view changeTo = "changetoscene";
    const std::string_view name = route.flagName;
    const std::size_t at = name.find(changeTo);
    if (at == std::string_view::npos || at == 0 || at + changeTo.size() >= name.size()) {
        throw std::runtime_error(std::string("test: no step change in the flag name ") + route.flagName);
    }
    return {name[at - 1] - '0', name[at + changeTo.size()] - '0'};
}
std::string sceneAskedFor(const Route& route) { return stepScenes.at(askedFor(route).to); }

// The routes that obey a flag: all but the first step's default.
std::vector<Route> flaggedRoutes() {
    std::vector<Route> out;
    for (const Route& route : routeTable()) {
        if (route.flag) out.push_back(route);
    }
    return out;
}

// The loading screen, started with the step scenes replaced by stand-ins that are loading
// screens themselves, so one run can follow the router from pass to pass.
class Router : public testing::Test {
protected:
    void SetUp() override {
        resetRouteState();
        w.assets.addSceneFolder(BURGER_TEST_SCENES "/router");
    }
    void TearDown() override { resetRouteState(); }

    std::string scene() const { return w.engine->scene().name(); }

    TestWorld w;
};

class RouterOneFlag : public Router, public testing::WithParamInterface<Route> {};

TEST_P(RouterOneFlag, OpensItsSceneAfterTwoSecondsAndClearsOnlyItsFlag) {
    const Route& route = GetParam();
    bool* named = findRouteFlag(route.flagName);
    ASSERT_EQ(named, route.flag) << "scripts set this flag as " << route.flagName;
    *named = true;

    w.start("loadingscene");
    w.frames(framesBeforeTheRoute);
    EXPECT_EQ(scene(), "loadingscene");
    EXPECT_TRUE(*route.flag) << "cleared before the route was taken";

    w.frames(1);
    EXPECT_EQ(scene(), sceneAskedFor(route)) << "the scene the flag's name asks for";
    for (const Route& other : flaggedRoutes()) {
        EXPECT_FALSE(*other.flag) << other.flagName;
    }
}

INSTANTIATE_TEST_SUITE_P(RouteTable, RouterOneFlag, testing::ValuesIn(flaggedRoutes()),
                         [](const testing::TestParamInfo<Route>& param) {
                             std::string name = param.param.flagName;
                             for (char& c : name) {
                                 if (c == '.') c = '_';
                             }
                             return name;
                         });

// Every flag set at once: each pass obeys the first flag still set in table order, opens
// its scene and clears that flag alone; once all are cleared the default opens the first
// step.
// So that a window can make the step's art ready during the 2 s.
TEST_F(Router, NamesTheStepItRoutesToFromItsFirstFrameOnce) {
    *findRouteFlag("jugdrag.scene3changetoscene4") = true;
    std::vector<std::string> ahead;
    w.engine = std::make_unique<Engine>(w.assets, w.registry, w.device, w.audio, w.ads);
    w.engine->onSceneAhead = [&ahead](const SceneDef& def) { ahead.push_back(def.name); };
    w.engine->start("loadingscene");
    w.frames(1);
    EXPECT_EQ(ahead, std::vector<std::string>{"scene 4"});
    w.frames(framesBeforeTheRoute);
    EXPECT_EQ(scene(), "scene 4");
    EXPECT_EQ(ahead, std::vector<std::string>{"scene 4"}) << "named once, not every frame";
}

TEST_F(Router, EveryFlagSetIsObeyedOnePassEachInTableOrder) {
    const std::vector<Route>& table = routeTable();
    for (const Route& route : flaggedRoutes()) *route.flag = true;

    w.start("loadingscene");
    std::string previous = "loadingscene";
    for (std::size_t pass = 1; pass < table.size(); ++pass) {
        const Route& route = table[pass];
        SCOPED_TRACE(testing::Message() << "pass " << pass << ", " << route.flagName);

        w.frames(framesBeforeTheRoute);
        EXPECT_EQ(scene(), previous);
        EXPECT_TRUE(*route.flag) << "cleared before the route was taken";

        w.frames(1);
        EXPECT_EQ(scene(), sceneAskedFor(route)) << "the scene the flag's name asks for";
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_EQ(*table[i].flag, i > pass) << table[i].flagName;
        }
        previous = sceneAskedFor(route);
    }

    w.frames(framesBeforeTheRoute + 1);
    EXPECT_EQ(scene(), stepScenes.at(2)) << "the default opens the first step";
}

// The order the router tests the flags in: every step going on before any going back, and
// among each, the earlier step first.
TEST(RouteOrder, GoingOnComesBeforeGoingBackAndTheEarlierStepFirst) {
    const std::vector<Route> routes = flaggedRoutes();
    for (std::size_t i = 1; i < routes.size(); ++i) {
        const StepChange a = askedFor(routes[i - 1]);
        const StepChange b = askedFor(routes[i]);
        const bool aGoesOn = a.to > a.from;
        const bool bGoesOn = b.to > b.from;
        EXPECT_TRUE((aGoesOn && !bGoesOn) || (aGoesOn == bGoesOn && a.from < b.from))
            << routes[i - 1].flagName << " is tested before " << routes[i].flagName;
    }
}

} // namespace

} // namespace test

} // namespace burger
