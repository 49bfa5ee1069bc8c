#include "TestWorld.hpp"

#include "platform/Camera.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    float pixelsPerUnit;
    Vec2 origin; // where the safe area's top-left corner lies on the screen
    Vec2 screen; // a point on the screen ...
    Vec2 world;  // ... and the world point under it
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class CameraFit : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraFit, ScreenPointAndDepthToWorldAndBack) {
    const ScreenCase& c = GetParam();
    Camera camera;
    camera.setViewport(c.width, c.height);
    camera.setZ(-100);
    EXPECT_NEAR(camera.pixelsPerUnit(), c.pixelsPerUnit, 1e-5);
    EXPECT_NEAR(camera.safeAreaOrigin().x, c.origin.x, 1e-3);
    EXPECT_NEAR(camera.safeAreaOrigin().y, c.origin.y, 1e-3);

    const Vec3 world = camera.screenToWorld({c.screen.x, c.screen.y, 950});
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
    EXPECT_FLOAT_EQ(world.z, 850) << "camera z + depth";

    // The safe area's corners and centre land where the fit puts them, and back again.
    const float w = Camera::safeWidth * c.pixelsPerUnit, h = Camera::safeHeight * c.pixelsPerUnit;
    for (const Vec2 p : {Vec2{0, 0}, Vec2{960, 640}, Vec2{480, 320}, c.world}) {
        const Vec2 s = camera.worldToScreen(p);
        EXPECT_NEAR(s.x, c.origin.x + p.x / 960 * w, 1e-2);
        EXPECT_NEAR(s.y, c.origin.y + p.y / 640 * h, 1e-2);
        const Vec3 back = camera.screenToWorld({s.x, s.y, 0});
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraFit,
    ::testing::Values(ScreenCase{"SafeAreaSize", 960, 640, 1.0f, {0, 0}, {123, 456}, {123, 456}},
                      ScreenCase{"TwiceAsLarge", 1920, 1280, 2.0f, {0, 0}, {960, 640}, {480, 320}},
                      // Wider than 3:2: the safe area fills the height, more kitchen shows on the sides.
                      ScreenCase{"Wide", 2400, 1080, 1.6875f, {390, 0}, {0, 540}, {-231.1111f, 320}},
                      ScreenCase{"WideCentre", 2400, 1080, 1.6875f, {390, 0}, {1200, 540}, {480, 320}},
                      // Squarer than 3:2: the safe area fills the width, with room above and below.
                      ScreenCase{"Squarer", 1024, 768, 1.0666667f, {0, 42.666667f}, {512, 0}, {480, -40}}),
    [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

TEST(Camera, TheSceneSetsItsDepth) {
    TestWorld w;
    w.scene("s", R"({"camera": {"z": -500}, "objects": []})");
    w.start("s");
    EXPECT_FLOAT_EQ(w.engine->camera().z(), -500);
    EXPECT_FLOAT_EQ(w.engine->camera().screenToWorld({10, 10, 950}).z, 450);
}

} // namespace

} // namespace burger::test
