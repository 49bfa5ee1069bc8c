/*
 * Checks how long a press of the back key lasts over frames, first on a bare RecordingDevice, then
 * in a running engine, and last which key lines a play script may hold. setBackKeyHeld reports the
 * key going down or up, backKeyHeld and takeBackKey read that state, and frameDone closes the
 * frame. The order matters: a release before frameDone leaves a fresh press readable, and a taken
 * press stays hidden until the key is let go.
 */
#include "TestWorld.hpp"

#include "backend/headless/PlayScript.hpp"
#include "platform/Device.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// Writes down, every frame, whether it sees the back key held, as the menu reads it.
class backwatch : public Controller {
public:
    static void describe(ClassBuilder<backwatch>&) {}
    void update() override { seen.push_back(device().backKeyHeld()); }
    // Static, since the controller is made from the scene's data and the test holds no instance to
    // read. It outlives a world, so a test must clear it first.
    static inline std::vector<bool> seen;
};

} // namespace

TEST(BackKey, APressLetGoOfBeforeTheFrameCountsAsHeldUntilTheFrameIsDone) {
    Recorder recorder;
    RecordingDevice device(recorder);
    device.setBackKeyHeld(true);
    device.setBackKeyHeld(false);
    EXPECT_TRUE(device.backKeyHeld());
    device.frameDone();
    EXPECT_FALSE(device.backKeyHeld());
}

TEST(BackKey, AKeyStillDownStaysHeldAfterTheFrame) {
    Recorder recorder;
    RecordingDevice device(recorder);
    device.setBackKeyHeld(true);
    device.frameDone();
    EXPECT_TRUE(device.backKeyHeld());
    device.setBackKeyHeld(false);
    EXPECT_FALSE(device.backKeyHeld());
}

TEST(BackKey, AKeyTakenIsSeenByNothingUntilItIsLetGo) {
    Recorder recorder;
    RecordingDevice device(recorder);
    EXPECT_FALSE(device.takeBackKey()) << "nothing to take";
    device.setBackKeyHeld(true);
    EXPECT_TRUE(device.takeBackKey());
    EXPECT_FALSE(device.backKeyHeld());
    EXPECT_FALSE(device.takeBackKey()) << "taken once";
    device.frameDone();
    EXPECT_FALSE(device.backKeyHeld()) << "still down: still taken";
    device.setBackKeyHeld(false);
    device.frameDone();
    device.setBackKeyHeld(true);
    EXPECT_TRUE(device.backKeyHeld()) << "a new press after the key was let go";
    device.setBackKeyHeld(false);
    EXPECT_TRUE(device.takeBackKey()) << "a quick press is taken as a held one";
    device.frameDone();
    EXPECT_FALSE(device.backKeyHeld());
}

TEST(BackKey, EachFrameOfTheEngineSeesAQuickPressOnceAndAHeldKeyEveryFrame) {
    TestWorld w;
    w.registry.add<backwatch>("backwatch");
    w.scene("s", R"({"objects": [{"name": "watcher", "controllers": [{"class": "backwatch"}]}]})");
    w.start("s");
    backwatch::seen.clear();
    w.frames(1);
    w.device.setBackKeyHeld(true);
    w.device.setBackKeyHeld(false);
    w.frames(2);
    w.device.setBackKeyHeld(true);
    w.frames(2);
    w.device.setBackKeyHeld(false);
    w.frames(1);
    // One entry a frame: false before the press; true, then false for the quick press made between
    // frames; true twice while the key is down; false after the last release, whose press earlier
    // frames had already seen.
    EXPECT_EQ(backwatch::seen, (std::vector<bool>{false, true, false, true, true, false}));
}

TEST(BackKey, AScriptNamesOnlyTheBackKeysDownUpAndTap) {
    EXPECT_NO_THROW(PlayScript::parse("s.play", "key back down\nkey back up\nkey back tap"));
    EXPECT_THROW(PlayScript::parse("s.play", "key back hold"), ScriptError);
    EXPECT_THROW(PlayScript::parse("s.play", "key home tap"), ScriptError);
}

} // namespace burger::test
