#include "TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace burger::test {

namespace {

struct LookAheadCase {
    const char* scene;
    std::vector<std::string> ahead; // nearest first
};

// So that a window makes the scenes a child taps into ready while this one shows.
const LookAheadCase lookAheadCases[] = {
    {"scene 1", {"more game scene", "loadingscene"}},
    {"more game scene", {"loadingscene"}},
};

} // namespace

TEST(LookAhead, EachScreenNamesTheScenesItLeadsToNearestFirstOnce) {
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

TEST(LookAhead, SeveralScenesNamedInOneFrameAreEachOfferedOnceInOrder) {
    TestWorld w;
    w.scene("s", R"({"objects": [{"name": "a", "controllers": [{"class": "probe"}]}]})");
    w.scene("t", R"({"objects": []})");
    w.scene("u", R"({"objects": []})");
    w.start("s");
    std::vector<std::string> ahead;
    w.engine->onSceneAhead = [&ahead](const SceneDef& def) { ahead.push_back(def.name); };
    w.frames(1);
    probe& a = w.controllerOf<probe>("a");
    a.nameAhead("u");
    a.nameAhead("t");
    a.nameAhead("u");
    w.frames(1);
    a.nameAhead("t");
    w.frames(1);
    EXPECT_EQ(ahead, (std::vector<std::string>{"u", "t"}));
}

} // namespace burger::test
