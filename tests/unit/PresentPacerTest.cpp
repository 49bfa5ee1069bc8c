#include "backend/PresentPacer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace burger::test {

namespace {

// A nanosecond clock, as SDL's performance counter is on Linux.
constexpr std::uint64_t second = 1'000'000'000;
constexpr std::uint64_t millisecond = second / 1000;

struct Renderer {
    const char* name;
    bool claimsVsync;
    int screenHz;       // what the screen really refreshes at; the renderer waits for it if it paces
    int reportedHz;     // what the display reports, 0 for none
    bool paces;         // its present waits for the screen's next refresh
    std::uint64_t work; // a frame's own work before its present
    std::uint64_t jitter; // a pacing screen's refreshes come this early and late in turns
    int presentsInTenSeconds;
    bool pacerWaits; // whether the pacer ever holds a present
};

const Renderer renderers[] = {
    {"VsyncClaimedReturningAtOnce", true, 60, 60, false, 2 * millisecond, 0, 600, true},
    {"VsyncClaimedReturningAtOnceDoingNothing", true, 60, 60, false, 0, 0, 600, true},
    {"VsyncClaimedReturningAtOnceNoRateReported", true, 60, 0, false, 2 * millisecond, 0, 600, true},
    {"VsyncClaimedReturningAtOnce144Hz", true, 144, 144, false, 2 * millisecond, 0, 1440, true},
    {"NoVsyncClaimed", false, 60, 60, false, 2 * millisecond, 0, 600, true},
    {"VsyncThatPaces", true, 60, 60, true, 2 * millisecond, 0, 600, false},
    {"VsyncThatPacesJittering", true, 60, 60, true, 2 * millisecond, 2 * millisecond, 600, false},
    {"VsyncThatPacesAFasterScreenThanReported", true, 75, 60, true, 2 * millisecond, 0, 750, false},
    {"VsyncThatPacesAt30Hz", true, 30, 60, true, 2 * millisecond, 0, 300, false},
    {"FramesSlowerThanTheScreen", false, 60, 60, false, 25 * millisecond, 0, 400, false},
};

void PrintTo(const Renderer& renderer, std::ostream* out) { *out << renderer.name; }

class Pacing : public testing::TestWithParam<Renderer> {};

// The refresh of a screen at `hz` that comes next after `now`, its refreshes `jitter` early
// and late in turns.
std::uint64_t nextRefresh(std::uint64_t now, int hz, std::uint64_t jitter) {
    for (std::uint64_t k = now * static_cast<std::uint64_t>(hz) / second;; ++k) {
        const std::uint64_t on = k * second / static_cast<std::uint64_t>(hz);
        const std::uint64_t at = k % 2 == 1 ? on + jitter : on - std::min(on, jitter);
        if (at > now) return at;
    }
}

} // namespace

// Ten seconds of frames: each its work, then its present, then the pacer.
TEST_P(Pacing, PresentsAtMostOnceARefreshAndNeverHoldsOneThatWaitedForIt) {
    const Renderer& r = GetParam();
    std::uint64_t now = 0;
    int waits = 0;
    PresentPacer pacer(
        second, [&now] { return now; },
        [&](std::uint64_t ticks) {
            ++waits;
            now += ticks;
        });
    pacer.setRefreshRate(r.reportedHz);
    pacer.setVsync(r.claimsVsync);
    int presents = 0;
    while (now < 10 * second) {
        now += r.work;
        if (r.paces) now = nextRefresh(now, r.screenHz, r.jitter);
        ++presents;
        pacer.presented();
    }
    EXPECT_NEAR(presents, r.presentsInTenSeconds, 2); // the first frame and the last counted whole
    if (r.pacerWaits) {
        EXPECT_GT(waits, 0);
    } else {
        EXPECT_EQ(waits, 0) << "held a present that came at the screen's own pace";
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, Pacing, testing::ValuesIn(renderers),
                         [](const testing::TestParamInfo<Renderer>& row) { return std::string(row.param.name); });

} // namespace burger::test
