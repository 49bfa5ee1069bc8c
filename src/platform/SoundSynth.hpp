#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace burger {

// The game makes its own sounds: each is a small recipe of voices (a tone that glides
// from one pitch to another, or filtered noise) under an envelope, mixed and brought to
// one loudness so that no sound startles more than another.
struct Voice {
    enum class Wave { Sine, Triangle, Square, Noise };
    Wave wave = Wave::Sine;
    float from = 440, to = 440; // Hz; for noise, the low-pass cut-off glides instead
    float start = 0, length = 0.2f;
    float attack = 0.005f, release = 0.05f;
    float decay = 0; // exponential fall per second after the attack
    float gain = 1;
    float vibratoRate = 0, vibratoDepth = 0; // Hz, fraction of pitch
};

struct SoundRecipe {
    std::vector<Voice> voices;
    float loudness = 0.14f; // target RMS, full scale 1
};

// Reads a recipe; errors name `where` and the faulty field.
SoundRecipe parseSoundRecipe(const std::string& json, const std::string& where);

class JsonFields;
// A voice's "vibrato": [rate in Hz up to `highestRate`, depth as a share of the pitch below 1].
void readVibrato(const JsonFields& f, float highestRate, Voice& voice);

constexpr int soundSampleRate = 44100;
std::vector<std::int16_t> synthesize(const SoundRecipe& recipe);

// The steps of synthesize(), for the music loops too: the samples until the last voice
// ends; the voices summed into `count` samples (what lies beyond is cut), given up between
// two voices once `stop` is set; and the sum brought to a target RMS and softly limited.
std::size_t sampleCount(const std::vector<Voice>& voices);
std::vector<float> mixVoices(const std::vector<Voice>& voices, std::size_t count,
                             const std::atomic<bool>* stop = nullptr);
std::vector<std::int16_t> toLoudness(const std::vector<float>& mix, float loudness);

// Voices summed into `count` samples a voice at a time, so that a long mix can be made
// over several frames; the same sum as mixVoices, voice for voice.
class VoiceMix {
public:
    explicit VoiceMix(std::size_t count) : mix_(count, 0.0f) {}
    void add(const Voice& voice);
    const std::vector<float>& samples() const { return mix_; }
    std::vector<float> take() { return std::move(mix_); }

private:
    std::vector<float> mix_;
    std::minstd_rand rng_{7}; // the noise goes on from voice to voice
};
// A mono 16-bit WAV file image of the samples.
std::string wavFile(const std::vector<std::int16_t>& samples);

} // namespace burger
