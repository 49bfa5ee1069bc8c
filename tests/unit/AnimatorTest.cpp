/*
 * Checks how an animator moves, turns and fades its object as frames go by. Each test builds a
 * small scene from JSON text, starts it in a TestWorld, steps whole frames and compares the pose
 * with values worked out by hand. A frame is a sixtieth of a second, and the first frame in which
 * an animator may run only begins it at time zero. That is why 31 frames stand for half a second
 * of play here. A play() on an animator that already runs needs no such extra frame.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// One object at (100, 200) whose animator plays `clips`.
std::string animated(const std::string& clips, const std::string& extra = "") {
    // `extra` lands inside the object right after its position, so it must begin with a comma, as
    // `, "active": false` does. The closing string ends the animator, the object, the list and the
    // scene, in that order.
    return R"({"objects": [{"name": "mover", "position": [100, 200])" + extra +
           R"(, "animator": {"clips": )" + clips + "}}]}";
}

// Each offset key is a time followed by x and y. Half-way through, the object stands at (100 + 20,
// 200 - 10) = (120, 190), the point several tests look for.
const char* slide = R"([{"name": "slide", "length": 1, "offset": [[0, 0, 0], [1, 40, -20]]}])";

void expectAt(const SceneObject& o, float x, float y) {
    EXPECT_NEAR(o.position().x, x, 1e-3);
    EXPECT_NEAR(o.position().y, y, 1e-3);
}

} // namespace

class AnimatorLoop : public ::testing::TestWithParam<bool> {};

// Time grows alike in both cases and only the pose differs. After 1.25 s a clip of 0.5 s has
// normalized time 2.5: looping keeps the fraction, half of 90 degrees, while playing once stays at
// 90.
TEST_P(AnimatorLoop, NormalizedTimeIsTimeInStateOverLengthAndGrowsPastOne) {
    TestWorld w;
    const std::string loop = GetParam() ? "true" : "false";
    w.scene("s", animated(R"([{"name": "spin", "length": 0.5, "loop": )" + loop +
                          R"(, "rotation": [[0, 0], [0.5, 90]]}])"));
    w.start("s");
    const Animator& a = *w.object("mover").animator();
    w.frames(1); // the animator begins
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 0.0);
    w.frames(15); // 0.25 s
    EXPECT_NEAR(a.normalizedTime(), 0.5, 1e-9);
    w.frames(60); // 1.25 s
    EXPECT_NEAR(a.normalizedTime(), 2.5, 1e-9);
    EXPECT_EQ(a.currentState(), "spin");
    // A looping clip is back in its middle; a clip that plays once holds its last key.
    EXPECT_NEAR(w.object("mover").rotation(), GetParam() ? 45.0f : 90.0f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorLoop, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return std::string(p.param ? "Looping" : "Once"); });

TEST(Animator, DoesNotAdvanceWhileDisabledOrItsObjectIsHidden) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "off", "position": [100, 200], "animator": {"enabled": false, "clips": )" + std::string(slide) + R"(}},
      {"name": "hidden", "active": false, "position": [100, 200], "animator": {"clips": )" + slide + R"(}}
    ]})");
    w.start("s");
    w.frames(30);
    for (const char* name : {"off", "hidden"}) {
        EXPECT_DOUBLE_EQ(w.object(name).animator()->normalizedTime(), 0.0) << name;
        expectAt(w.object(name), 100, 200);
    }

    // Neither animator saved up the 30 frames it sat out. Both begin from zero now, so the count
    // below needs the beginning frame as well.
    w.object("off").animator()->setEnabled(true);
    w.object("hidden").setActive(true);
    w.frames(31); // begins, then 0.5 s
    for (const char* name : {"off", "hidden"}) {
        EXPECT_NEAR(w.object(name).animator()->normalizedTime(), 0.5, 1e-9) << name;
        expectAt(w.object(name), 120, 190);
    }

    // Switching off an animator that has begun freezes its time and does not reset it, so the half
    // reached above stays.
    w.object("off").animator()->setEnabled(false);
    w.frames(30);
    EXPECT_NEAR(w.object("off").animator()->normalizedTime(), 0.5, 1e-9);
}

// A tap's wiggle: the named clip from its start, wherever the animator was, and on to its
// next state as if it had begun there.
TEST(Animator, PlayGoesToTheNamedClipAtItsStart) {
    TestWorld w;
    w.scene("s", animated(R"([
      {"name": "rest", "length": 1, "loop": true},
      {"name": "wiggle", "length": 0.5, "next": "rest", "rotation": [[0, 10], [0.5, 0]]}
    ])"));
    w.start("s");
    Animator& a = *w.object("mover").animator();
    w.frames(40);
    a.play("wiggle");
    EXPECT_EQ(a.currentState(), "wiggle");
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 0.0);
    EXPECT_NEAR(w.object("mover").rotation(), 10.0f, 1e-3) << "its first pose at once";
    w.frames(15);
    EXPECT_NEAR(w.object("mover").rotation(), 5.0f, 1e-3);
    a.play("wiggle");
    EXPECT_NEAR(w.object("mover").rotation(), 10.0f, 1e-3) << "again from the start, mid-way through";
    // One frame more than the 0.5 s of the clip, so that the change to `rest` does not hang on
    // hitting the end exactly.
    w.frames(31);
    EXPECT_EQ(a.currentState(), "rest");
    EXPECT_NEAR(w.object("mover").rotation(), 0.0f, 1e-3);
    EXPECT_THROW(a.play("wobble"), GameError);
}

TEST(Animator, PlayBeforeTheFirstFrameStartsThereFromTheRestingPose) {
    TestWorld w;
    w.scene("s", animated(R"([
      {"name": "rest", "length": 1},
      {"name": "slide", "length": 1, "offset": [[0, 0, 0], [1, 40, -20]]}
    ])"));
    w.start("s");
    Animator& a = *w.object("mover").animator();
    a.play("slide");
    // Although play() has already chosen the clip, this frame still only begins the animator, so
    // the slide is at its first key and the object has not moved.
    w.frames(1);
    expectAt(w.object("mover"), 100, 200);
    w.frames(30);
    expectAt(w.object("mover"), 120, 190);
}

TEST(Animator, ClipWithNextMovesOnWhenPlayedThrough) {
    TestWorld w;
    w.scene("s", animated(R"([
      {"name": "wait", "length": 0.25, "next": "twinkle", "opacity": [[0, 0]]},
      {"name": "twinkle", "length": 1, "loop": true, "opacity": [[0, 0.5], [1, 1]]}
    ])"));
    w.start("s");
    const Animator& a = *w.object("mover").animator();
    w.frames(13); // 0.2 s
    EXPECT_EQ(a.currentState(), "wait");
    EXPECT_NEAR(a.normalizedTime(), 0.8, 1e-9);
    EXPECT_FLOAT_EQ(w.object("mover").opacity(), 0.0f);

    // Thirty frames of play are 0.5 s. The first clip takes 0.25 s and the remainder carries over
    // into `twinkle`, so the opacity is 0.5 + 0.25 * 0.5 = 0.625. Losing the remainder at the
    // change would give less.
    w.frames(18); // 0.5 s: a quarter of a second into the next clip
    EXPECT_EQ(a.currentState(), "twinkle");
    EXPECT_NEAR(a.normalizedTime(), 0.25, 1e-9);
    EXPECT_NEAR(w.object("mover").opacity(), 0.625f, 1e-4);
}

TEST(Animator, OffsetsMoveTheObjectFromWhereItStoodWhenTheAnimatorBegan) {
    TestWorld w;
    w.scene("s", animated(slide, R"(, "active": false)"));
    w.start("s");
    SceneObject& mover = w.object("mover");
    w.frames(2);
    // If offsets counted from the position in the scene text, the next check would find (100,
    // 200). The z of 5 shows that offsets touch x and y alone.
    mover.setPosition({300, 300, 5}); // moved before it shows, as a controller might
    mover.setActive(true);

    w.frames(1);
    expectAt(mover, 300, 300);
    w.frames(30);
    expectAt(mover, 320, 290);
    EXPECT_FLOAT_EQ(mover.position().z, 5.0f);
    w.frames(60);
    expectAt(mover, 340, 280); // the last key holds
}

} // namespace burger::test
