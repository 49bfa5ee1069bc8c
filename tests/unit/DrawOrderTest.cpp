/*
 * Checks drawnOver(), which says whether one object's picture lies over another's, against
 * hand-written pairs and against the order in which drawScene() hands pictures to a renderer. Both
 * tests load the same small tree, where a parent is drawn before its children and a child's whole
 * subtree before the next sibling. Bringing an object to the front moves it, with its subtree,
 * behind none of its siblings and leaves other levels alone.
 */
#include "TestWorld.hpp"

#include "platform/Renderer.hpp"
#include "platform/SceneDrawer.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// A shelf holding a jar and a box (with a cup and its lid), and a tray after it with a bun
// and a patty; every object has a picture.
constexpr const char* kitchen = R"({"objects": [
  {"name": "shelf", "image": {"sprite": "loading_bg", "size": [10, 10]}, "children": [
    {"name": "jar", "image": {"sprite": "loading_bg", "size": [10, 10]}},
    {"name": "box", "image": {"sprite": "loading_bg", "size": [10, 10]}, "children": [
      {"name": "cup", "image": {"sprite": "loading_bg", "size": [10, 10]}},
      {"name": "lid", "image": {"sprite": "loading_bg", "size": [10, 10]}}
    ]}
  ]},
  {"name": "tray", "image": {"sprite": "loading_bg", "size": [10, 10]}, "children": [
    {"name": "bun", "image": {"sprite": "loading_bg", "size": [10, 10]}},
    {"name": "patty", "image": {"sprite": "loading_bg", "size": [10, 10]}}
  ]}
]})";

// The objects in the order the drawer hands their pictures to the renderer.
class Drawn : public Renderer {
public:
    // Keeps only a reference, so the scene must outlive this renderer.
    explicit Drawn(const Scene& scene) : scene_(scene) {}
    void clear(Colour) override {}
    void drawSprite(const SpriteDraw& d) override {
        // A draw names a sprite but no object, so the owner is found by comparing sprite
        // addresses. This needs a separate sprite for each image, even though all use the same
        // picture; shared ones would add several objects per draw and break the count of 8.
        for (const auto& o : scene_.objects()) {
            if (o->image() && &o->image()->sprite() == d.sprite) objects.push_back(o.get());
        }
    }
    void drawParticle(const std::string&, Vec2, float, Colour) override {}
    std::vector<const SceneObject*> objects;

private:
    const Scene& scene_;
};

struct Over {
    const char* over;
    const char* under;
};

} // namespace

TEST(DrawOrder, ALaterChildItsSubtreeAndAChildAreDrawnOverAsObjectsAreBroughtToFront) {
    TestWorld w;
    w.scene("s", kitchen);
    w.start("s");
    // Checks each pair both ways round, so an answer that is true for everything fails too.
    const auto expectOver = [&](const std::vector<Over>& cases, const char* when) {
        for (const Over& c : cases) {
            EXPECT_TRUE(drawnOver(w.object(c.over), w.object(c.under))) << c.over << " over " << c.under << ", " << when;
            EXPECT_FALSE(drawnOver(w.object(c.under), w.object(c.over))) << c.under << " over " << c.over << ", " << when;
        }
    };
    // The order from back to front is shelf, jar, box, cup, lid, tray, bun, patty.
    expectOver({{"box", "jar"}, {"cup", "box"}, {"lid", "shelf"}, {"lid", "cup"}, {"bun", "lid"}, {"tray", "cup"}},
               "as loaded");
    EXPECT_FALSE(drawnOver(w.object("cup"), w.object("cup"))) << "nothing is drawn over itself";

    // Now shelf, box, cup, lid, jar, tray, bun, patty: the jar passes the box and its contents but
    // stays below the tray.
    w.object("jar").bringToFront();
    expectOver({{"jar", "box"}, {"jar", "lid"}, {"bun", "jar"}}, "the jar brought to the front of the shelf");

    // Now tray, bun, patty, shelf, box, cup, lid, jar. The jar keeps the place it was given within
    // the shelf.
    w.object("shelf").bringToFront();
    expectOver({{"cup", "bun"}, {"shelf", "patty"}, {"patty", "tray"}}, "the shelf brought to the front");

    w.object("box").setActive(false);
    expectOver({{"jar", "lid"}, {"lid", "bun"}}, "the box hidden, which keeps its place");
}

TEST(DrawOrder, AgreesWithTheDrawerForEveryPair) {
    TestWorld w;
    w.scene("s", kitchen);
    w.start("s");
    // Reordering at two levels first means the comparison does not rest on the order as loaded:
    // lid now comes before cup, and the tray's subtree before the shelf's.
    w.object("cup").bringToFront();
    w.object("shelf").bringToFront();
    Drawn drawn(w.engine->scene());
    drawScene(w.engine->scene(), w.engine->camera(), drawn);
    // All eight objects must have been drawn, or the 28 pairs below would not cover the whole
    // tree.
    ASSERT_EQ(drawn.objects.size(), 8u);
    for (std::size_t i = 0; i < drawn.objects.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.objects.size(); ++j) {
            const SceneObject& earlier = *drawn.objects[i];
            const SceneObject& later = *drawn.objects[j];
            EXPECT_TRUE(drawnOver(later, earlier)) << later.name() << " is drawn after " << earlier.name();
            EXPECT_FALSE(drawnOver(earlier, later)) << earlier.name() << " is drawn before " << later.name();
        }
    }
}

} // namespace burger::test
