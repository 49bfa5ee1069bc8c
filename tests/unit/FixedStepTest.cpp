#include "TestWorld.hpp"

#include "backend/Trace.hpp"
#include "flow/RouteState.hpp"
#include "platform/FixedStep.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace burger::test {

namespace {

// A nanosecond clock, as SDL's performance counter is on Linux.
constexpr std::uint64_t second = 1'000'000'000;
constexpr std::uint64_t millisecond = second / 1000;
constexpr double step = 1.0 / 60.0;

// The clock when the screen presents its frame `k`, at `hz` frames a second, the
// frames coming `jitter` early and late in turns.
std::uint64_t presented(long long k, int hz, std::uint64_t jitter = 0) {
    const std::uint64_t on = static_cast<std::uint64_t>(k) * second / static_cast<std::uint64_t>(hz);
    if (k == 0) return on;
    return k % 2 == 1 ? on + jitter : on - jitter;
}

struct Screen {
    const char* name;
    int hz;
    std::uint64_t jitter;
    int fewest, most; // steps in every presented frame after the first
};

const Screen screens[] = {
    {"30Hz", 30, 0, 2, 2},
    {"60Hz", 60, 0, 1, 1},
    {"60HzJittering2ms", 60, 2 * millisecond, 1, 1},
    {"90Hz", 90, 0, 0, 1},
    {"120Hz", 120, 0, 0, 1},
    {"144Hz", 144, 0, 0, 1},
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class ScreenRate : public testing::TestWithParam<Screen> {};

} // namespace

// Over 3 s the window plays what the headless runner plays at one step a frame: 180
// frames to reach 3 s of game time.
TEST_P(ScreenRate, PlaysTheHeadlessRunnersStepsAndGameTime) {
    const Screen& screen = GetParam();
    FixedStep steps(second);
    long long total = 0;
    double gameTime = 0;
    for (long long k = 0; k <= 3LL * screen.hz; ++k) {
        const int n = steps.advance(presented(k, screen.hz, screen.jitter));
        if (k == 0) {
            EXPECT_EQ(n, 1) << "the first frame";
        } else {
            EXPECT_GE(n, screen.fewest) << "frame " << k;
            EXPECT_LE(n, screen.most) << "frame " << k;
        }
        total += n;
        for (int i = 0; i < n; ++i) gameTime += steps.stepSeconds();
    }
    long long headlessFrames = 0;
    double headlessTime = 0;
    for (; headlessTime < 3.0 - step / 2; ++headlessFrames) headlessTime += step;
    EXPECT_LE(std::abs(total - headlessFrames), 1);
    EXPECT_NEAR(gameTime, headlessTime, step + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenRate, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<Screen>& row) { return std::string(row.param.name); });

TEST(FixedStep, AHitchIsMadeUpAndAStallIsCutShortWithoutReplayingTheRest) {
    struct Gap {
        std::uint64_t length;
        int steps;
    };
    for (const Gap gap : {Gap{3 * second / 60, 3}, Gap{second / 10, 5}, Gap{2 * second, 5}}) {
        FixedStep steps(second);
        std::uint64_t now = 0;
        for (int k = 0; k < 60; ++k, now += second / 60) steps.advance(now);
        now += gap.length - second / 60;
        EXPECT_EQ(steps.advance(now), gap.steps) << gap.length / millisecond << " ms";
        for (int k = 0; k < 10; ++k) {
            now += second / 60;
            EXPECT_EQ(steps.advance(now), 1) << "frame " << k << " after " << gap.length / millisecond << " ms";
        }
    }
}

TEST(FixedStep, FrozenInTheBackgroundNoTimeIsDueAndNoneIsMadeUpAfter) {
    FixedStep steps(second);
    std::uint64_t now = 0;
    long long total = 0;
    for (int k = 0; k < 60; ++k, now += second / 60) total += steps.advance(now);
    steps.setFrozen(true);
    for (int k = 0; k < 100; ++k, now += second / 10) EXPECT_EQ(steps.advance(now), 0);
    steps.setFrozen(false);
    for (int k = 0; k < 60; ++k, now += second / 60) total += steps.advance(now);
    EXPECT_EQ(total, 120); // two seconds of play; the ten in the background count for nothing
}

// The window's engine, stepped through FixedStep on a 144 Hz screen, and the headless
// runner's, one step a frame, pass through the same states at the same game times: the
// loading bar's fill, and the step change that follows it.
TEST(FixedStep, AnEngineOnA144HzScreenPlaysTheLoadingScreenAsTheHeadlessRunnerDoes) {
    resetRouteState();
    TestWorld window, headless;
    for (TestWorld* w : {&window, &headless}) {
        w->assets.addSceneFolder(BURGER_TEST_SCENES "/router");
        w->start("loadingscene");
    }
    FixedStep steps(second);
    std::set<std::string> scenes;
    std::set<float> partFills;
    for (long long k = 0; k <= 4 * 144; ++k) {
        for (int n = steps.advance(presented(k, 144)); n > 0; --n) window.engine->frame(steps.stepSeconds());
        while (headless.engine->now() < window.engine->now()) headless.engine->frame(step);
        ASSERT_EQ(headless.engine->now(), window.engine->now()) << "frame " << k;
        ASSERT_EQ(headless.engine->frameNumber(), window.engine->frameNumber());
        const nlohmann::json state = sceneState(window.engine->scene());
        ASSERT_EQ(state, sceneState(headless.engine->scene())) << "at " << window.engine->now() << " s";
        scenes.insert(state["scene"].get<std::string>());
        for (const auto& [name, fill] : state["fills"].items()) {
            if (fill.get<float>() > 0) partFills.insert(fill.get<float>());
        }
    }
    EXPECT_EQ(scenes, (std::set<std::string>{"loadingscene", "scene 2"}));
    EXPECT_GE(partFills.size(), 5u);
    resetRouteState();
}

} // namespace burger::test
