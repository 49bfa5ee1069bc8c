/*
 * Checks how long a particle system counts as playing: a one-shot until its last particle is gone,
 * a stopped one not at all, a looping one without end. Each test steps the system in frames of
 * 1/60 s and reads isPlaying and the live particles. The times are chosen around the emission time
 * and the lifetimes, so changing one of the settings means working out the others again.
 */
#include "platform/ParticleSystem.hpp"
#include "platform/SceneObject.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

void run(ParticleSystem& p, double seconds) {
    // Adding 0.5 rounds to the nearest frame. Without it, a product just under a whole number,
    // such as 17.99 for 0.3 s, would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) p.advance(1.0 / 60);
}

struct OneShotCase {
    const char* name;
    ParticleSettings settings;
};
void PrintTo(const OneShotCase& c, std::ostream* os) { *os << c.name; }

// Emits for 0.2 s; every particle lives 0.3 to 0.5 s.
ParticleSettings oneShot(int burst, float rate) {
    ParticleSettings s;
    s.duration = 0.2f;
    s.burst = burst;
    s.rate = rate;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.5f;
    return s;
}

class OneShot : public ::testing::TestWithParam<OneShotCase> {};

} // namespace

TEST_P(OneShot, PlaysUntilItsLastParticleIsGoneThenStopsByItself) {
    SceneObject owner("puff", 0);
    // With false the system waits for play(); the tests that pass true find it playing without
    // that call.
    ParticleSystem puff(owner, GetParam().settings, false);
    EXPECT_FALSE(puff.isPlaying());
    puff.play();
    EXPECT_TRUE(puff.isPlaying());

    run(puff, 0.3); // emission is over, its particles still fly
    EXPECT_TRUE(puff.isPlaying());
    EXPECT_FALSE(puff.particles().empty());

    // 0.8 s have now passed. The last particle leaves by 0.2 s and lives 0.5 s at most, so all are
    // gone by about 0.7 s.
    run(puff, 0.5); // every one has lived out its life
    EXPECT_FALSE(puff.isPlaying());
    EXPECT_TRUE(puff.particles().empty());

    puff.play(); // and it plays again when asked
    run(puff, 0.1);
    EXPECT_TRUE(puff.isPlaying());
}

// One case emits its 12 particles at once, the other about as many over the 0.2 s, so both ways of
// emitting must reach the end.
INSTANTIATE_TEST_SUITE_P(Particles, OneShot, 
                         ::testing::Values(OneShotCase{"Burst", oneShot(12, 0)}, OneShotCase{"Stream", oneShot(0, 60)}),
                         [](const ::testing::TestParamInfo<OneShotCase>& p) { return std::string(p.param.name); });

TEST(Particles, StopEndsPlayingAtOnceAndEmitsNoMore) {
    SceneObject owner("stream", 0);
    ParticleSettings s = oneShot(0, 100);
    // Looping, so that only stop() can end the playing.
    s.looping = true;
    ParticleSystem stream(owner, s, true);
    run(stream, 0.1);
    ASSERT_TRUE(stream.isPlaying());
    const std::size_t flying = stream.particles().size();
    ASSERT_GT(flying, 0u);

    stream.stop();
    EXPECT_FALSE(stream.isPlaying());
    run(stream, 0.1);
    EXPECT_FALSE(stream.isPlaying());
    // Particles in flight may live on or die after stop(). Only a newly emitted one could raise
    // the count.
    EXPECT_LE(stream.particles().size(), flying);
}

TEST(Particles, ALoopingSystemKeepsPlaying) {
    for (const auto& [burst, rate] : {std::pair{5, 0.0f}, std::pair{0, 30.0f}}) {
        SceneObject owner("fountain", 0);
        ParticleSettings s = oneShot(burst, rate);
        s.looping = true;
        s.duration = 0.5f;
        // Longer than the 0.5 s round, so the particles of one burst still fly when the next burst
        // comes and the system is never empty in between.
        s.lifetimeMin = s.lifetimeMax = 0.6f;
        ParticleSystem fountain(owner, s, true);
        run(fountain, 5);
        EXPECT_TRUE(fountain.isPlaying()) << "burst " << burst << " rate " << rate;
        EXPECT_FALSE(fountain.particles().empty()) << "burst " << burst << " rate " << rate;
    }
}

} // namespace burger::test
