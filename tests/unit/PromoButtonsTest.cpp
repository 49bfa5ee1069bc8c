#include "TestWorld.hpp"

#include "flow/StoreLinks.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// The link-table entry each game button opens, button 1 first.
const std::vector<int> panelEntries{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                    20, 21, 22, 23, 24, 25, 26, 27, 28, 1,  29, 30, 15, 31, 14, 32, 33, 34};
const std::vector<int> screenEntries{1,  2,  3,  4,  5,  6,  7,  29, 12, 35, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                     21, 22, 23, 24, 25, 26, 27, 28, 1,  29, 30, 15, 31, 14, 14, 6,  33, 9,  10, 34};

SceneObject* buttonFor(Scene& scene, const std::string& className, const std::string& operation) {
    for (const auto& o : scene.objects()) {
        if (o->button() && o->button()->target().className() == className && o->button()->operation() == operation) {
            return o.get();
        }
    }
    return nullptr;
}

// Passes the grown-ups' gate that a game button brings up, as a reading grown-up would:
// the right answer keyed in, once the card's keys take presses.
void passGate(TestWorld& w) {
    ASSERT_NE(w.engine->card(), nullptr) << "the gate shows";
    ASSERT_EQ(w.engine->card()->name(), "parental gate");
    const auto presses = w.engine->card()->findController("parentalgate")->pressesFor("rightanswer");
    ASSERT_FALSE(presses.empty());
    w.frames(31);
    for (const SceneObject* key : presses) {
        const Vec3 at = key->position();
        w.press({at.x, at.y});
        w.release({at.x, at.y});
    }
    w.frames(1); // the card goes at the end of the frame
    EXPECT_EQ(w.engine->card(), nullptr) << "the gate goes once passed";
}

// Taps every game button of a screen as a player would, turning pages to reach it, and
// passes the gate each brings up.
void tapEveryGame(TestWorld& w, const std::string& className, const std::string& forward,
                  const std::vector<int>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string op = "game" + std::to_string(i + 1);
        SCOPED_TRACE(className + "." + op);
        SceneObject* tile = buttonFor(w.engine->scene(), className, op);
        ASSERT_NE(tile, nullptr);
        for (int turns = 0; !tile->activeInHierarchy() && turns < 5; ++turns) {
            w.press(w.at(forward));
            w.release(w.at(forward));
        }
        ASSERT_TRUE(tile->activeInHierarchy());
        w.frames(31); // a tile takes no press in its first half second in view
        w.press(w.at(tile->name()));
        w.release(w.at(tile->name()));
        EXPECT_EQ(w.recorder.urls().size(), i) << "nothing opens before the gate is passed";
        passGate(w);
        ASSERT_EQ(w.recorder.urls().size(), i + 1);
        EXPECT_EQ(w.recorder.urls().back(), StoreLinks::game().entries.at(entries[i] - 1));
        char sprite[16];
        std::snprintf(sprite, sizeof sprite, "game_%02d", entries[i]);
        EXPECT_EQ(tile->image()->sprite(), sprite) << "a tile shows the game it opens";
    }
    EXPECT_EQ(w.recorder.urls().size(), entries.size());
}

} // namespace

TEST(PromoButtons, EveryPanelButtonOpensItsEntry) {
    TestWorld w;
    w.start("scene 1");
    w.frames(1);
    w.press(w.at("playbutton"));
    w.release(w.at("playbutton"));
    tapEveryGame(w, "moreAPP", "panelforward", panelEntries);
}

TEST(PromoButtons, EverySceneButtonOpensItsEntry) {
    TestWorld w;
    w.start("more game scene");
    w.frames(1);
    w.object("AD").setActive(false); // the ad box lies over two tiles
    tapEveryGame(w, "moreAPPs", "screenforward", screenEntries);
}

TEST(PromoButtons, TheBuiltInLinksAreDistinctPlaceholders) {
    const StoreLinks& links = StoreLinks::game();
    std::set<std::string> all(links.entries.begin(), links.entries.end());
    all.insert(links.store);
    all.insert(links.developer);
    EXPECT_EQ(all.size(), 37u) << "35 games, this game's page and the maker's page, all different";
}

TEST(PromoButtons, BadLinkDataIsRefusedNamingTheField) {
    try {
        StoreLinks::parse(R"({"store": "s", "developer": "d", "entries": ["a"], "panel": [], "screen": []})", "links.json");
        FAIL() << "expected an error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("links.json: field 'entries'"), std::string::npos) << e.what();
    }
}

} // namespace burger::test
