/*
 * Tests what the child sees and hears in answer to a touch or a success: pick-up and return
 * sounds, the glide home, and the burst of a celebration. The first two tests drive TouchFeedback
 * directly with clock times of their own. The others run a whole engine through TestWorld, act by
 * touches or setActive, then read engine->flourishes() and the Recorder's counts. Where drawing
 * matters, drawScene gets those flourishes and a Drawn, which keeps order and place. Throughout,
 * an item's real position and its drawn one are separate: the glide is an offset added to a
 * position already at home.
 */
#include "TestWorld.hpp"

#include "platform/Celebration.hpp"
#include "platform/Renderer.hpp"
#include "platform/SceneDrawer.hpp"
#include "platform/TouchFeedback.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// Where each picture and each particle is drawn, in drawing order.
class Drawn : public Renderer {
public:
    struct Draw {
        std::string what; // a sprite, or "particle"
        Vec2 centre;
    };
    std::vector<Draw> draws;
    void clear(Colour) override {}
    // The sprite's name is copied, so the record can be read after drawScene has returned.
    void drawSprite(const SpriteDraw& d) override { draws.push_back({*d.sprite, d.centre}); }
    // Particles go by one shared name in place of their own, so a test can tell them from sprites
    // and see where in the order they fall.
    void drawParticle(const std::string&, Vec2 centre, float, Colour) override { draws.push_back({"particle", centre}); }
    Vec2 centreOf(const std::string& sprite) const {
        for (const Draw& d : draws) {
            if (d.what == sprite) return d.centre;
        }
        throw std::runtime_error("test: " + sprite + " not drawn");
    }
};

struct GlideMoment {
    const char* name;
    double after;   // seconds since the item was let go
    // The values follow 1 - (3t² - 2t³) with t = after / 0.25: at 0.025 s, t = 0.1 leaves 0.972,
    // and at 0.225 s, t = 0.9 leaves 0.028. A 0 means that no glide is expected, either because it
    // is over or because it has not begun.
    float stillToGo; // part of the way home it is drawn away from home
};
// GoogleTest finds this by argument-dependent lookup and shows the row's name in failures instead
// of the struct's raw bytes.
void PrintTo(const GlideMoment& m, std::ostream* os) { *os << m.name; }

class Glide : public ::testing::TestWithParam<GlideMoment> {};

// Let go at (300, 200) with its rest at (100, 100): drawn on the way home, eased in and out.
TEST_P(Glide, DrawsTheItemOnItsWayHomeForAQuarterSecond) {
    Recorder recorder;
    RecordingAudio audio(recorder);
    TouchFeedback touch(audio);
    SceneObject item("flour", 0);
    item.setPosition({100, 100, 0});
    // Let go at 10.0 rather than 0, so the answers must depend on the time since the release and
    // not on the clock itself.
    touch.wentHome(item, {300, 200, 0}, 10.0);

    const std::vector<DrawOffset> glides = touch.glides(10.0 + GetParam().after);
    // The zeros in the rows are literals, so comparing exactly is sound. 10.0 and 0.25 are exact
    // in binary too, so the quarter-second row asks at the very end of the glide, where the list
    // must already be empty.
    if (GetParam().stillToGo == 0) {
        EXPECT_TRUE(glides.empty());
        return;
    }
    ASSERT_EQ(glides.size(), 1u);
    EXPECT_EQ(glides[0].object, &item);
    // The offset is counted from the rest, (200, 100) in full: at 0.125 s it should be (100, 50),
    // at 0.225 s (5.6, 2.8).
    EXPECT_NEAR(glides[0].offset.x, 200 * GetParam().stillToGo, 0.5);
    EXPECT_NEAR(glides[0].offset.y, 100 * GetParam().stillToGo, 0.5);
}

// The lambda makes each row's name part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(TouchFeedback, Glide,
                         ::testing::Values(GlideMoment{"WhereItWasLetGo", 0, 1},
                                           GlideMoment{"GentlyAtFirst", 0.025, 0.972f},
                                           GlideMoment{"HalfwayAtHalfTime", 0.125, 0.5},
                                           GlideMoment{"SettlingSoftly", 0.225, 0.028f},
                                           GlideMoment{"HomeAfterAQuarterSecond", 0.25, 0},
                                           GlideMoment{"NotBeforeItWasLetGo", -0.01, 0}),
                         [](const ::testing::TestParamInfo<GlideMoment>& p) { return std::string(p.param.name); });

TEST(TouchFeedback, AGlideEndsWhenTheItemIsPickedUpOrPutElsewhereAndEachAnswerIsHeardApart) {
    Recorder recorder;
    RecordingAudio audio(recorder);
    TouchFeedback touch(audio);
    SceneObject item("flour", 0);
    item.setPosition({100, 100, 0});

    touch.pickedUp(item);
    touch.wentHome(item, {300, 200, 0}, 1.0);
    EXPECT_EQ(touch.glides(1.1).size(), 1u);
    touch.pickedUp(item);
    EXPECT_TRUE(touch.glides(1.1).empty()) << "in the finger again, it follows the finger only";

    touch.wentHome(item, {300, 200, 0}, 2.0);
    // The glide was begun for a rest at (100, 100). Added to (400, 100), its offset would draw the
    // item somewhere it never was, so moving the item must end it.
    item.setPosition({400, 100, 0}); // a step puts it at its rest marker
    EXPECT_TRUE(touch.glides(2.1).empty()) << "it glides to where it stood, not from elsewhere";

    // Two pickups and two returns were made above; cutting a glide short takes back neither sound.
    EXPECT_EQ(recorder.feedbackPlays(TouchFeedback::pickupSound), 2);
    EXPECT_EQ(recorder.feedbackPlays(TouchFeedback::homeSound), 2);
    EXPECT_EQ(recorder.sounds(), 0) << "the answers are not among the scenes' sounds";
}

// An item of the one draggable mechanism, with a target.
class answereditem : public DraggableItem {
public:
    // The base is constructed before any non-static member of this class, so rules has to be
    // static to be ready when it is passed.
    answereditem() : DraggableItem(rules) {}
    static void describe(ClassBuilder<answereditem>&) {}
    static inline const DragRules rules{.target = "bowl"};
};

// The bowl has no image and so is never among the draws. The cover is listed last, which lets a
// test show that a gliding jar is moved above it.
class FeedbackWorld : public TestWorld {
public:
    FeedbackWorld() {
        // The scene names this class by string, so it is registered before the scene is started.
        registry.add<answereditem>("answereditem");
        scene("s", R"({"objects": [
          {"name": "bowl", "position": [600, 300], "collider": {"box": [100, 100]}},
          {"name": "jar", "position": [200, 300], "image": {"sprite": "loading_sparkle", "size": [80, 80]},
           "collider": {"box": [80, 80]}, "controllers": [{"class": "answereditem"}],
           "children": [{"name": "lid", "position": [0, -30], "image": {"sprite": "loading_sparkle", "size": [40, 20]}}]},
          {"name": "cover", "image": {"sprite": "loading_sparkle", "size": [10, 10]}}
        ]})");
        start("s");
        frames(1);
    }
    // Drags through the point halfway, so the item is moved before it arrives: from (200, 300) to
    // (400, 500) it passes (300, 400).
    void dropAt(Vec2 to) {
        press(at("jar"));
        move((at("jar") + to) * 0.5f);
        move(to);
        release(to);
    }
};

TEST(TouchFeedback, AnItemLetGoAwayFromItsTargetStandsHomeAtOnceAndIsDrawnGlidingThereWithAllItCarries) {
    FeedbackWorld w;
    const Vec2 home = w.at("jar");
    const Vec2 lidHome = w.screen(w.at("lid"));
    w.dropAt({400, 500});
    EXPECT_EQ(w.at("jar").x, home.x);
    EXPECT_EQ(w.at("jar").y, home.y) << "where the steps read it, it is home at once";
    EXPECT_EQ(w.recorder.feedbackPlays("pop"), 1);
    EXPECT_EQ(w.recorder.feedbackPlays("boop"), 1);

    w.frames(6); // an eighth of a second after the release
    const std::vector<DrawOffset> glides = w.engine->flourishes().offsets;
    ASSERT_EQ(glides.size(), 1u);
    // The drop is (200, 200) from home, so halfway in time (100, 100) is left. The easing is
    // steepest here, about 1.5 * 200 / 0.25 = 1200 units a second, so 15 units is only some 0.0125
    // s: playing another number of frames can break the check.
    const Vec2 offset = glides[0].offset;
    EXPECT_NEAR(offset.x, 100, 15);
    EXPECT_NEAR(offset.y, 100, 15);
    Drawn drawn;
    // The showing hand comes at once after a drop away from the target; here the glide is looked at.
    Flourishes flourishes = w.engine->flourishes();
    // Resets the hand in this copy; the engine keeps its own.
    flourishes.hand.reset();
    drawScene(w.engine->scene(), w.engine->camera(), drawn, {}, flourishes);
    // The cover first: what glides home is drawn over what it crosses, its lid with it.
    ASSERT_EQ(drawn.draws.size(), 3u); // the cover, the jar, its lid
    // Offsets are in scene units but draws are in screen pixels, so the offset is scaled before
    // they are compared.
    const float pixels = w.engine->camera().pixelsPerUnit();
    const Vec2 jarHome = w.screen(home);
    EXPECT_NEAR(drawn.draws[1].centre.x - jarHome.x, offset.x * pixels, 0.5) << "the jar is drawn on its way home";
    EXPECT_NEAR(drawn.draws[1].centre.y - jarHome.y, offset.y * pixels, 0.5);
    EXPECT_NEAR(drawn.draws[2].centre.x - lidHome.x, offset.x * pixels, 0.5) << "its lid goes with it";
    EXPECT_NEAR(drawn.draws[2].centre.y - lidHome.y, offset.y * pixels, 0.5);
    EXPECT_NEAR(drawn.draws[0].centre.x, w.screen({0, 0}).x, 0.5) << "nothing else moves";

    w.frames(10);
    EXPECT_TRUE(w.engine->flourishes().offsets.empty()) << "home after a quarter second";
}

TEST(TouchFeedback, AnItemThatReachedItsTargetOrIsNotSeenIsNotSentHomeWithABoop) {
    FeedbackWorld w;
    w.dropAt(w.at("bowl"));
    EXPECT_EQ(w.recorder.feedbackPlays("pop"), 1);
    EXPECT_EQ(w.recorder.feedbackPlays("boop"), 0) << "it reached its target on the way";
    EXPECT_TRUE(w.engine->flourishes().offsets.empty());

    // The jar object is still there to be pressed; only its picture is off. The counts run on from
    // the first drop, so they must stay at 1 and 0.
    w.object("jar").image()->setEnabled(false); // placed: its own picture off
    w.dropAt({400, 500});
    EXPECT_EQ(w.recorder.feedbackPlays("pop"), 1) << "what the child cannot see is not answered";
    EXPECT_EQ(w.recorder.feedbackPlays("boop"), 0);
}

// "next" starts hidden and comes into view during play, "shown" is in view from the opening, and
// "top" is listed last so that the burst can be seen to cover even that.
class CheerWorld : public TestWorld {
public:
    CheerWorld() {
        scene("s", R"({"objects": [
          {"name": "next", "active": false, "image": {"sprite": "loading_sparkle", "size": [10, 10]},
           "celebrate": {"sound": "jingle", "at": [480, 300], "burst": {"burst": 12, "duration": 0.2,
                         "lifetime": [1, 1], "speed": [100, 100]}}},
          {"name": "shown", "celebrate": {"sound": "fanfare", "at": [0, 0], "burst": {"burst": 5}}},
          {"name": "top", "image": {"sprite": "loading_sparkle", "size": [10, 10]}}
        ]})");
        start("s");
    }
};

TEST(Celebration, CheersEachTimeItsObjectComesIntoViewThroughThePlayNeverAtTheSceneOpening) {
    CheerWorld w;
    w.frames(10);
    EXPECT_EQ(w.recorder.feedbackPlays(""), 0) << "in view when the scene opened: nothing the child did";
    EXPECT_TRUE(w.engine->flourishes().bursts.empty());

    w.object("next").setActive(true);
    w.frames(1);
    EXPECT_EQ(w.recorder.feedbackPlays("jingle"), 1);
    EXPECT_EQ(w.recorder.sounds(), 0) << "counted apart from the scenes' sounds";
    ASSERT_EQ(w.engine->flourishes().bursts.size(), 1u);
    EXPECT_EQ(w.engine->flourishes().bursts[0]->particles().size(), 12u);

    Drawn drawn;
    drawScene(w.engine->scene(), w.engine->camera(), drawn, {}, w.engine->flourishes());
    // Two sprites, "next" and "top", since "shown" has no image, and then the 12 particles.
    ASSERT_EQ(drawn.draws.size(), 2u + 12u);
    EXPECT_EQ(drawn.draws[1].what, "loading_sparkle") << "the scene's last object first";
    EXPECT_EQ(drawn.draws.back().what, "particle") << "the burst over the whole scene";
    EXPECT_NEAR(drawn.draws.back().centre.x, w.screen({480, 300}).x, 100 * 2) << "from where the scene says";

    // Each star has a lifetime of 1, so 70 frames outlast them all, while "next" stays in view
    // without cheering again.
    w.frames(70);
    EXPECT_TRUE(w.engine->flourishes().bursts.empty()) << "a short burst: gone once its stars have";
    EXPECT_EQ(w.recorder.feedbackPlays("jingle"), 1) << "once for as long as it stays in view";
    // A frame is played while it is hidden, so that the engine runs with it out of view before it
    // comes back.
    w.object("next").setActive(false);
    w.frames(1);
    w.object("next").setActive(true);
    w.frames(1);
    EXPECT_EQ(w.recorder.feedbackPlays("jingle"), 2);
    EXPECT_EQ(w.recorder.feedbackPlays("fanfare"), 0);
}

} // namespace

} // namespace burger::test
