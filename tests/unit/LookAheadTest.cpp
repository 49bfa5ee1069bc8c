#include "TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace burger::test {

namespace {

struct LookAheadCase {
    const char* scene;
    std::vector<std::string> ahead;
};

// So that a window makes the scene a child taps into ready while this one shows. The menu
// names only the loading screen: the cross-promotion screen's art too would hold a third
// screenful at the menu.
const LookAheadCase lookAheadCases[] = {
    {"scene 1", {"loadingscene"}},
    {"more game scene", {"loadingscene"}},
};

} // namespace

TEST(LookAhead, EachScreenNamesTheSceneItLeadsToOnce) {
    for (const LookAheadCase& c : lookAheadCases) {
        SCOPED_TRACE(c.scene);
        TestWorld w;
        std::vector<std::string> ahead;
        w.engine = std::make_unique<Engine>(w.assets, w.registry, w.device, w.audio, w.ads);
        w.engine->onSceneAhead = [&ahead](const SceneDef& def) { ahead.push_back(def.name); };
        w.engine->start(c.scene);
        w.frames(1);
        EXPECT_EQ(ahead, c.ahead);
        w.frames(30);
        EXPECT_EQ(ahead, c.ahead) << "named once, not every frame";
    }
}

} // namespace burger::test
