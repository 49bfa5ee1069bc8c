/*
 * Adds the busy voices, the music loop and the loop it replaced into one sample a frame and copies
 * that to every channel. play() and playMusic() only note what to play and from where; mix() moves
 * the positions on and frees a voice at its end. An empty span means free or silent throughout, so
 * assigning {} stops a voice or loop.
 */
#include "backend/sdl/AudioMixer.hpp"

#include <algorithm>

namespace burger {

bool AudioMixer::play(std::span<const std::int16_t> samples, float gain) {
    if (samples.empty()) {
        return true; // nothing to hear, and no voice needed for it
    }
    for (Voice& v : voices_) {
        if (v.samples.empty()) {
            v = {samples, 0, std::clamp(gain, 0.0f, 1.0f)};
            return true;
        }
    }
    return false;
}

void AudioMixer::playMusic(std::span<const std::int16_t> loop) {
    // With no music playing, leaving_ is untouched, so a fade already under way runs on.
    if (!music_.samples.empty()) {
        leaving_ = {music_.samples, music_.at, musicFadeOut};
    }
    music_ = {loop, 0, musicFadeIn};
}

void AudioMixer::stopAll() {
    stopSounds();
    music_ = {};
    leaving_ = {};
}

// Rising over 22050 samples, a fade of 22050 gives gain 0, 11025 gives 0.5, and 0 leaves the
// sample unscaled. The loop must not be empty, as its size is the divisor below.
float AudioMixer::next(Loop& loop, std::size_t length, bool rising) {
    float s = static_cast<float>(loop.samples[loop.at]);
    if (loop.fade > 0) {
        const float left = static_cast<float>(loop.fade) / static_cast<float>(length);
        s *= rising ? 1.0f - left : left;
        --loop.fade;
    }
    loop.at = (loop.at + 1) % loop.samples.size();
    return s;
}

void AudioMixer::stopSounds() {
    for (Voice& v : voices_) {
        v = {};
    }
}

std::size_t AudioMixer::soundsPlaying() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        return !v.samples.empty();
    }));
}

void AudioMixer::mix(float* out, std::size_t frames, int channels) {
    constexpr float scale = 1.0f / 32768.0f;
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    for (std::size_t f = 0; f < frames; ++f) {
        float s = 0;
        for (Voice& v : voices_) {
            if (v.samples.empty()) {
                continue;
            }
            s += static_cast<float>(v.samples[v.at]) * v.gain;
            if (++v.at == v.samples.size()) {
                v = {};
            }
        }
        if (!music_.samples.empty()) {
            s += next(music_, musicFadeIn, true);
        }
        if (!leaving_.samples.empty()) {
            s += next(leaving_, musicFadeOut, false);
            // Dropped as its fade runs out, since next() would play it at full loudness from then
            // on.
            if (leaving_.fade == 0) {
                leaving_ = {};
            }
        }
        // Sounds are made well below full scale; only many at once could pass it.
        const float sample = std::clamp(s * scale, -1.0f, 1.0f);
        std::fill_n(out + f * width, width, sample);
    }
}

} // namespace burger
