#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// Sounds that come with what appears: a source marked "whenShown" plays in the frame its
// object comes into view, its own flag or a parent's, and again each time it comes back.
TEST(SoundWhenShown, PlaysEachTimeItsObjectComesIntoView) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "shown", "audio": {"sound": "click", "whenShown": true}},
      {"name": "tray", "active": false, "children": [
        {"name": "cheer", "audio": {"sound": "click", "whenShown": true}}]},
      {"name": "plain", "audio": {"sound": "click"}}
    ]})");
    w.start("s");
    auto plays = [&](const char* name) { return w.object(name).audio()->plays(); };

    w.frames(10);
    EXPECT_EQ(plays("shown"), 0) << "in view when the scene opens: nothing the child did showed it";
    EXPECT_EQ(plays("cheer"), 0) << "its parent is hidden";

    w.object("shown").setActive(false);
    w.frames(1);
    w.object("shown").setActive(true);
    w.frames(10);
    EXPECT_EQ(plays("shown"), 1) << "shown again: heard once for as long as it stays in view";

    w.object("tray").setActive(true);
    w.frames(1);
    EXPECT_EQ(plays("cheer"), 1) << "its parent shown brings it into view";

    w.object("cheer").setActive(false);
    w.frames(1);
    w.object("cheer").setActive(true);
    w.frames(1);
    EXPECT_EQ(plays("cheer"), 2) << "and back again";

    w.object("cheer").setActive(false);
    w.object("cheer").setActive(true);
    w.frames(1);
    EXPECT_EQ(plays("cheer"), 2) << "hidden and shown within one frame it never left the screen";
    EXPECT_EQ(plays("plain"), 0) << "a source without the setting plays only when asked";
}

} // namespace

} // namespace burger::test
