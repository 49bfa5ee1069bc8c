#include "backend/sdl/AudioMixer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace burger::test {

namespace {

// One channel's samples out of `frames` mixed frames of `channels`.
std::vector<float> mixed(AudioMixer& mixer, std::size_t frames, int channels = 2) {
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 99.0f);
    mixer.mix(out.data(), frames, channels);
    std::vector<float> first;
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 1; c < channels; ++c) {
            EXPECT_EQ(out[f * channels + c], out[f * channels]) << "frame " << f << " channel " << c;
        }
        first.push_back(out[f * channels]);
    }
    return first;
}

constexpr float unit = 16384.0f / 32768.0f;

} // namespace

TEST(AudioMixer, EverySoundHasItsVoiceUpToTheBoundAndOneMoreIsNotHeard) {
    const std::vector<std::int16_t> samples(4, 1000);
    AudioMixer mixer;
    for (std::size_t i = 0; i < AudioMixer::voiceCount; ++i) {
        EXPECT_TRUE(mixer.play(samples, 1.0f)) << i;
    }
    EXPECT_FALSE(mixer.play(samples, 1.0f));
    EXPECT_EQ(mixer.soundsPlaying(), AudioMixer::voiceCount);
    // Played to their ends, the voices are free again.
    mixed(mixer, 4);
    EXPECT_EQ(mixer.soundsPlaying(), 0u);
    EXPECT_TRUE(mixer.play(samples, 1.0f));
}

TEST(AudioMixer, SoundsAreSummedAtTheirLoudnessThenSilenceAndTheSumNeverPassesFullScale) {
    const std::vector<std::int16_t> half{16384, 16384, -16384};
    AudioMixer mixer;
    mixer.play(half, 1.0f);
    mixer.play(half, 0.5f);
    EXPECT_EQ(mixed(mixer, 5, 2), (std::vector<float>{1.5f * unit, 1.5f * unit, -1.5f * unit, 0, 0}));

    for (int i = 0; i < 4; ++i) mixer.play(half, 1.0f);
    EXPECT_EQ(mixed(mixer, 3, 1), (std::vector<float>{1, 1, -1}));

    // A gain out of range counts as its nearest bound; an empty sound needs no voice.
    mixer.play(half, 7.0f);
    EXPECT_TRUE(mixer.play({}, 1.0f));
    EXPECT_EQ(mixed(mixer, 1, 1), (std::vector<float>{unit}));
}

TEST(AudioMixer, TheMusicLoopsRoundFadingInUnderTheSoundsAndStopsOnlyWhenAskedTo) {
    // Longer than its fade, so it is heard at full loudness before it comes round.
    std::vector<std::int16_t> loop(AudioMixer::musicFadeIn + 2, 16384);
    loop.back() = -16384;
    AudioMixer mixer;
    mixer.playMusic(loop);
    const std::vector<float> first = mixed(mixer, loop.size() + 2, 1);
    EXPECT_EQ(first[0], 0.0f);
    EXPECT_LT(first[AudioMixer::musicFadeIn / 2], unit);
    EXPECT_GT(first[AudioMixer::musicFadeIn / 2], 0.0f);
    EXPECT_FLOAT_EQ(first[AudioMixer::musicFadeIn], unit);
    EXPECT_FLOAT_EQ(first[loop.size() - 1], -unit);
    EXPECT_FLOAT_EQ(first[loop.size()], unit); // round again, with no second fade
    EXPECT_TRUE(mixer.musicPlaying());

    const std::vector<std::int16_t> tap{16384};
    mixer.play(tap, 1.0f);
    mixer.stopSounds();
    EXPECT_TRUE(mixer.musicPlaying());
    EXPECT_FLOAT_EQ(mixed(mixer, 1, 1)[0], unit);

    // Stopped, it fades out rather than breaking off, and then is silent.
    mixer.playMusic({});
    EXPECT_FALSE(mixer.musicPlaying());
    const std::vector<float> going = mixed(mixer, AudioMixer::musicFadeOut + 2, 1);
    EXPECT_GT(going[0], 0.9f * unit);
    EXPECT_LT(going[AudioMixer::musicFadeOut / 2], 0.6f * unit);
    EXPECT_EQ(going[AudioMixer::musicFadeOut], 0.0f);
    EXPECT_EQ(going[AudioMixer::musicFadeOut + 1], 0.0f);
}

TEST(AudioMixer, ANewLoopComesInAsTheOldOneGoesOutAndStopAllSilencesBothAtOnce) {
    const std::vector<std::int16_t> low(100, 8192), high(100, 16384);
    AudioMixer mixer;
    mixer.playMusic(low);
    mixed(mixer, AudioMixer::musicFadeIn, 1);
    mixer.playMusic(high);
    const std::vector<float> change = mixed(mixer, AudioMixer::musicFadeIn, 1);
    EXPECT_FLOAT_EQ(change[0], 0.25f * unit * 2); // the old at full, the new not yet in
    EXPECT_FLOAT_EQ(change[AudioMixer::musicFadeOut], 2 * unit * 0.5f * 0.5f); // the old gone, the new halfway
    EXPECT_FLOAT_EQ(mixed(mixer, 1, 1)[0], unit);

    mixer.playMusic(low);
    mixer.play(high, 1.0f);
    mixer.stopAll();
    EXPECT_FALSE(mixer.musicPlaying());
    EXPECT_EQ(mixer.soundsPlaying(), 0u);
    EXPECT_EQ(mixed(mixer, 1, 1)[0], 0.0f);
}

} // namespace burger::test
