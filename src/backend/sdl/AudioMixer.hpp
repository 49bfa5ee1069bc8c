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
    // A new loop comes in over this many samples rather than at full loudness at once.
    static constexpr std::size_t musicFadeIn = 22050;

    // False when every voice is busy; `gain` from 0 to 1.
    bool play(std::span<const std::int16_t> samples, float gain);
    // Replaces the loop, from its start; an empty one stops the music.
    void playMusic(std::span<const std::int16_t> loop);
    void stopSounds();

    std::size_t soundsPlaying() const;
    bool musicPlaying() const { return !music_.empty(); }

    // `frames` frames of `channels` interleaved floats, every channel the same.
    void mix(float* out, std::size_t frames, int channels);

private:
    struct Voice {
        std::span<const std::int16_t> samples; // empty: the voice is free
        std::size_t at = 0;
        float gain = 0;
    };
    std::array<Voice, voiceCount> voices_{};
    std::span<const std::int16_t> music_;
    std::size_t musicAt_ = 0;
    std::size_t musicFade_ = 0; // samples of the fade-in still to come
};

} // namespace burger
