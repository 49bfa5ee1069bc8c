#include "TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace burger::test {

namespace {

struct LookAheadCase {
    const char* scene;
    std::vector<std::string> ahead;
    const char* tap = nullptr;        // and then, tapped,
    std::vector<std::string> tapped;  // what it names after
};

// So that a window makes the scene a child taps into, or the card a tap shows over it,
// ready while this one shows. The menu names only the loading screen at first, and the
// cross-promotion screen once its panel (whose next it is) shows: both from the start
// would hold a third screenful at the menu.
const LookAheadCase lookAheadCases[] = {
    {"scene 1", {"loadingscene", "card parental gate"}, "playbutton",
     {"loadingscene", "card parental gate", "more game scene"}},
    {"more game scene", {"loadingscene", "card parental gate"}, nullptr, {}},
    {"scene 2", {"card pause card"}, nullptr, {}},
};

} // namespace

TEST(LookAhead, EachScreenNamesTheSceneItLeadsToOnce) {
    for (const LookAheadCase& c : lookAheadCases) {
        SCOPED_TRACE(c.scene);
        TestWorld w;
        std::vector<std::string> ahead;
        w.engine = std::make_unique<Engine>(w.assets, w.registry, w.device, w.audio, w.ads);
        w.engine->onSceneAhead = [&ahead](const SceneDef& def) { ahead.push_back(def.name); };
        w.engine->onCardAhead = [&ahead](const SceneDef& def) { ahead.push_back("card " + def.name); };
        w.engine->start(c.scene);
        w.frames(1);
        EXPECT_EQ(ahead, c.ahead);
        w.frames(30);
        EXPECT_EQ(ahead, c.ahead) << "named once, not every frame";
        if (!c.tap) continue;
        const Vec2 at = w.at(c.tap);
        w.press(at);
        w.release(at);
        w.frames(30);
        EXPECT_EQ(ahead, c.tapped) << "after " << c.tap;
    }
}

} // namespace burger::test
