/*
 * Checks the resting hint: after five seconds without a press, the items a player could pick up
 * swell and shrink together once a second until the next press. A scene built in memory is opened
 * in a test world, counted frames stand in for time, and the engine's resting pulse is read for
 * its scale and the items it covers. The last test hands that pulse to the scene drawer with a
 * recording renderer, and compares what is drawn with the scene's own values to show that the
 * growth exists on screen alone.
 */
#include "TestWorld.hpp"

#include "interaction/DraggableItem.hpp"
#include "platform/Renderer.hpp"
#include "platform/SceneDrawer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace burger::test {

namespace {

// Taking the rules as a template argument makes a separate default-constructible class for each
// rules object, so the registry can hold both under their own names. The argument is a reference,
// so the rules must be objects with static storage, as the two constants below are.
template <const DragRules& Rules>
class restitem : public DraggableItem {
public:
    restitem() : DraggableItem(Rules) {}
    static void describe(ClassBuilder<restitem>&) {}
};

const DragRules keptRules{.target = "target"};
// An item with these rules goes on pulsing after it is placed at its target, where one with
// keptRules stops; the two placed cases below rely on that difference.
const DragRules choiceRules{.target = "target", .reached = DragRules::Reached::NotKept};

// Item "a" of `cls` on a shelf at (200, 300) with a dot it carries, a lock mark and a hint
// pointer over it (both hidden), a plain item "b" at (500, 300) that nothing covers, a
// table, the target, and a probe whose `leave` opens the scene "other".
std::string restingScene(const std::string& cls) {
    // Only "a" takes the class under test; "b" stays a plain item, so it can show that the pulse
    // is running when "a" is left out.
    return R"({"camera": {"z": -1000}, "objects": [
      {"name": "table", "position": [480, 560], "image": {"sprite": "loading_sparkle", "size": [100, 60]}},
      {"name": "shelf", "children": [
        {"name": "a", "position": [200, 300], "image": {"sprite": "loading_sparkle", "size": [80, 80]},
         "collider": {"box": [80, 80]}, "controllers": [{"class": ")" + cls + R"("}], "children": [
          {"name": "dot", "position": [30, 0], "image": {"sprite": "loading_sparkle", "size": [20, 20], "touchable": false}}
        ]}
      ]},
      {"name": "b", "position": [500, 300], "image": {"sprite": "loading_sparkle", "size": [80, 80]},
       "collider": {"box": [80, 80]}, "controllers": [{"class": "restplain"}]},
      {"name": "lock", "active": false, "position": [200, 300], "collider": {"box": [60, 60]}},
      {"name": "pointer", "active": false, "position": [200, 300],
       "image": {"sprite": "loading_sparkle", "size": [60, 60], "touchable": false}},
      {"name": "target", "position": [700, 500], "collider": {"box": [100, 100]}},
      {"name": "door", "controllers": [{"class": "probe"}]}
    ]})";
}

// Opens the resting scene in `t`, on a bigger screen so every point goes through the camera's fit.
void openResting(TestWorld& t, const std::string& cls) {
    t.registry.add<restitem<keptRules>>("restplain");
    t.registry.add<restitem<choiceRules>>("restchoice");
    t.scene("s", restingScene(cls));
    // The second scene has the same items, so the names in the pulse can't tell the scenes apart,
    // and the test has to check the scene's name after the change.
    t.scene("other", restingScene(cls));
    t.start("s");
    t.engine->camera().setViewport(1920, 1280);
    t.frames(1);
}

class Resting : public testing::Test {
protected:
    void open() { openResting(w, "restplain"); }
    void waitSeconds(double s) { w.frames(static_cast<int>(s * 60.0 + 0.5)); }
    std::vector<std::string> pulsing() const {
        std::vector<std::string> names;
        for (const SceneObject* o : w.engine->restingPulse().items) names.push_back(o->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestWorld w;
};

const std::vector<std::string> none{};
const std::vector<std::string> both{"a", "b"};

// The waits add up from the opening: 4.9 s is short of the rest, 5.1 s is just into the first
// beat, 5.5 s is its middle and 6 s its end.
TEST_F(Resting, BeginsAfterFiveSecondsWithoutAPressBeatsOnceASecondAndAPressOrANewSceneStartsTheRestAgain) {
    open();
    waitSeconds(4.9);
    EXPECT_EQ(pulsing(), none);
    EXPECT_EQ(w.engine->restingPulse().scale, 1.0f);
    waitSeconds(0.2);
    EXPECT_EQ(pulsing(), both);
    EXPECT_NEAR(w.engine->restingPulse().scale, 1.0, 0.01) << "it begins at rest size";
    waitSeconds(0.4);
    EXPECT_NEAR(w.engine->restingPulse().scale, 1.06, 0.01) << "largest half a beat in";
    waitSeconds(0.5);
    EXPECT_NEAR(w.engine->restingPulse().scale, 1.0, 0.01) << "back at rest size after a beat";

    w.press({900, 100}); // nothing there: a press anywhere counts
    EXPECT_EQ(pulsing(), none);
    w.release({900, 100});
    // The count starts afresh at the press: 4.8 s is 288 frames and still short, and 0.2 s more
    // brings it to 300, the full five seconds.
    waitSeconds(4.8);
    EXPECT_EQ(pulsing(), none);
    waitSeconds(0.2);
    EXPECT_EQ(pulsing(), both);

    w.controllerOf("door").leave();
    w.frames(1);
    ASSERT_EQ(w.engine->scene().name(), "other");
    EXPECT_EQ(pulsing(), none) << "a scene that opens waits its own rest";
    waitSeconds(5.1);
    EXPECT_EQ(pulsing(), both);
}

struct Case {
    const char* what;
    const char* cls;
    // Run once before the rest is waited out, so the state it leaves must last through the wait.
    std::function<void(TestWorld&)> make;
    bool pulses;
};

TEST(RestingItems, PulseOnlyWhatAPressCouldPickUpNow) {
    const auto nothing = [](TestWorld&) {};
    const auto placed = [](TestWorld& t) {
        t.press({200, 300});
        t.move({700, 500});
        t.release({700, 500});
    };
    const std::vector<Case> cases{
        {"resting in view", "restplain", nothing, true},
        {"its controller disabled", "restplain",
         [](TestWorld& t) { t.controllerOf<Controller>("a").setEnabled(false); }, false},
        {"hidden", "restplain", [](TestWorld& t) { t.object("a").setActive(false); }, false},
        {"its shelf hidden", "restplain", [](TestWorld& t) { t.object("shelf").setActive(false); }, false},
        {"its own image off", "restplain", [](TestWorld& t) { t.object("a").image()->setEnabled(false); }, false},
        {"under a lock mark", "restplain", [](TestWorld& t) { t.object("lock").setActive(true); }, false},
        {"under a hint pointer, which lets presses through", "restplain",
         [](TestWorld& t) { t.object("pointer").setActive(true); }, true},
        {"held in the hand", "restplain",
         [](TestWorld& t) {
             // No release follows, so the item is still in the hand when the pulse is read.
             t.press({200, 300});
             t.move({250, 320});
         },
         false},
        {"placed at its target", "restplain", placed, false},
        {"a choice item placed at its target", "restchoice", placed, true},
    };
    for (const Case& c : cases) {
        TestWorld t;
        openResting(t, c.cls);
        c.make(t);
        // 5.1 s at 60 frames a second, enough for the rest to pass even after the presses some
        // cases make.
        t.frames(306);
        const Pulse pulse = t.engine->restingPulse();
        EXPECT_EQ(pulse.covers(t.object("a")), c.pulses) << c.what;
        // Without this check a false for "a" could just mean that no pulse had begun.
        EXPECT_TRUE(pulse.covers(t.object("b"))) << c.what << ": the other item pulses all the same";
    }
}

// What the drawer hands the renderer, by object.
class Sprites : public Renderer {
public:
    explicit Sprites(const Scene& scene) : scene_(scene) {}
    void clear(Colour) override {}
    void drawSprite(const SpriteDraw& d) override {
        for (const auto& o : scene_.objects()) {
            // Compares the address of the sprite's name, not its text: the images in this scene
            // share "loading_sparkle", so the text couldn't tell the objects apart.
            if (o->image() && &o->image()->sprite() == d.sprite) drawn[o->name()] = d;
        }
    }
    void drawParticle(const std::string&, Vec2, float, Colour) override {}
    std::map<std::string, SpriteDraw> drawn;

private:
    const Scene& scene_;
};

struct Reported {
    Vec3 position;
    Vec2 scale;
    float opacity;
    bool active;
    // Exact float comparison is meant: values that drawing has not touched must come back
    // identical.
    bool operator==(const Reported& o) const {
        return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               scale.x == o.scale.x && scale.y == o.scale.y && opacity == o.opacity && active == o.active;
    }
};

std::vector<Reported> reported(const Scene& scene) {
    std::vector<Reported> out;
    for (const auto& o : scene.objects()) out.push_back({o->position(), o->scale(), o->opacity(), o->activeSelf()});
    return out;
}

TEST_F(Resting, GrowsTheItemAndWhatItCarriesAboutItsCentreOnScreenOnly) {
    open();
    const std::vector<Reported> before = reported(w.engine->scene());
    waitSeconds(5.5);
    Sprites sprites(w.engine->scene());
    drawScene(w.engine->scene(), w.engine->camera(), sprites, w.engine->restingPulse());
    EXPECT_TRUE(before == reported(w.engine->scene())) << "no position, scale, opacity or active flag changes";

    const float ppu = w.engine->camera().pixelsPerUnit();
    const auto expectDrawn = [&](const char* name, Vec2 world, float size, const char* why) {
        const SpriteDraw& d = sprites.drawn.at(name);
        const Vec2 centre = w.engine->camera().worldToScreen(world);
        EXPECT_NEAR(d.centre.x, centre.x, 0.5) << name << ": " << why;
        EXPECT_NEAR(d.centre.y, centre.y, 0.5) << name << ": " << why;
        EXPECT_NEAR(d.size.x, size * ppu, 0.5) << name << ": " << why;
    };
    expectDrawn("a", {200, 300}, 80 * 1.06f, "grown where it stands");
    // The dot's world x is 200 + 30 = 230 at rest. Scaling about the item's centre stretches that
    // offset too, so the dot moves to 231.8 as it grows from 20 to 21.2.
    expectDrawn("dot", {200 + 30 * 1.06f, 300}, 20 * 1.06f, "carried along, about the item's centre");
    expectDrawn("b", {500, 300}, 80 * 1.06f, "every item pulses in one beat");
    expectDrawn("table", {480, 560}, 100, "not an item");
}

} // namespace

} // namespace burger::test
