#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace burger {

// Sums the game's sounds into what the speakers play: a fixed set of voices for the
// effects and one music loop under them. It neither allocates nor locks, so the audio
// thread can run mix() at any moment; whoever owns it changes it only while that thread
// is held off (SDL_LockAudioDevice), and keeps every sample it was handed alive until the
// voice using it has stopped.
class AudioMixer {
public:
    // Sounds at once: a sound asked for while every voice is busy is not heard.
    static constexpr std::size_t voiceCount = 16;
    // A new loop comes in over this many samples rather than at full loudness at once,
    // and the loop it replaces goes out over the other.
    static constexpr std::size_t musicFadeIn = 22050;
    static constexpr std::size_t musicFadeOut = 11025;

    // False when every voice is busy; `gain` from 0 to 1.
    bool play(std::span<const std::int16_t> samples, float gain);
    // Replaces the loop, from its start; an empty one stops the music. The loop that
    // played fades out meanwhile.
    void playMusic(std::span<const std::int16_t> loop);
    // Every sound and the music stop at once, with nothing fading.
    void stopAll();
    void stopSounds();

    std::size_t soundsPlaying() const;
    bool musicPlaying() const { return !music_.samples.empty(); }

    // `frames` frames of `channels` interleaved floats, every channel the same.
    void mix(float* out, std::size_t frames, int channels);

private:
    struct Voice {
        std::span<const std::int16_t> samples; // empty: the voice is free
        std::size_t at = 0;
        float gain = 0;
    };
    std::array<Voice, voiceCount> voices_{};
    struct Loop {
        std::span<const std::int16_t> samples; // empty: none
        std::size_t at = 0;
        std::size_t fade = 0; // samples of its fade still to come
    };
    // The next sample of a loop, its fade counted down over `length` samples, rising or falling.
    static float next(Loop& loop, std::size_t length, bool rising);
    Loop music_;
    Loop leaving_; // the loop before, fading out
};

} // namespace burger
