#include "TestWorld.hpp"

#include "platform/ParentalGate.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace burger::test {

namespace {

// A child tapping at random over the grown-ups' gate, card and all, at random moments,
// until the card goes: how often an address opens. The card is the game's own, taps go
// through the real input path, and the lock-out stands as it does in the game.
TEST(GateRandomTapper, OpensAnAddressInFewerThanOneShowingInAHundred) {
    TestWorld w;
    w.scene("under", R"({"objects": [{"name": "nothing"}]})");
    w.start("under");
    w.frames(1);
    ParentalGate& gate = w.engine->services().gate;
    std::mt19937 dice(7);
    // Over the whole card and a little beyond it, where the close button reaches.
    std::uniform_real_distribution<float> x(100, 860);
    std::uniform_real_distribution<float> y(40, 600);
    std::uniform_int_distribution<int> pause(0, 30); // frames between taps, up to half a second
    constexpr int showings = 3000;
    int opened = 0;
    int unlocked = 0;
    int openedUnlocked = 0;
    long long taps = 0;
    for (int showing = 0; showing < showings; ++showing) {
        const std::size_t before = w.recorder.urls().size();
        const bool wasLocked = gate.locked();
        gate.open("https://store.example.com/apps/a");
        ASSERT_NE(w.engine->card(), nullptr);
        while (w.engine->card() != nullptr) {
            w.frames(pause(dice));
            const Vec2 at{x(dice), y(dice)};
            w.press(at);
            w.release(at);
            w.frames(1);
            ++taps;
        }
        const bool opens = w.recorder.urls().size() > before;
        opened += opens ? 1 : 0;
        if (!wasLocked) {
            ++unlocked;
            openedUnlocked += opens ? 1 : 0;
        }
    }
    const double rate = static_cast<double>(opened) / showings;
    const double unlockedRate = unlocked ? static_cast<double>(openedUnlocked) / unlocked : 0.0;
    std::printf("random tapper: %d showings, %lld taps, %d opened an address: %.3f%% of showings; "
                "%d showings found the gate unlocked, %d of them opened: %.3f%%\n",
                showings, taps, opened, 100 * rate, unlocked, openedUnlocked, 100 * unlockedRate);
    EXPECT_LT(rate, 0.01);
    EXPECT_LT(unlockedRate, 0.01) << "even without the lock-out";
}

} // namespace

} // namespace burger::test
