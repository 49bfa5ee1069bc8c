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
    music_ = loop;
    musicAt_ = 0;
    musicFade_ = musicFadeIn;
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
        if (!music_.empty()) {
            float m = static_cast<float>(music_[musicAt_]);
            if (musicFade_ > 0) {
                m *= 1.0f - static_cast<float>(musicFade_) / static_cast<float>(musicFadeIn);
                --musicFade_;
            }
            s += m;
            musicAt_ = (musicAt_ + 1) % music_.size();
        }
        // Sounds are made well below full scale; only many at once could pass it.
        const float sample = std::clamp(s * scale, -1.0f, 1.0f);
        std::fill_n(out + f * width, width, sample);
    }
}

} // namespace burger
