/*
 * Turns a sound recipe in JSON into 16-bit samples and wraps samples as a WAV file. Parsing checks
 * every voice first, and the mixing relies on those checks for its divisions and its cost. Each
 * voice is then added into one float buffer, and only the finished mix is scaled to the recipe's
 * loudness, so a voice's gain counts only against the other voices.
 */
#include "platform/SoundSynth.hpp"

#include "platform/GameError.hpp"
#include "platform/JsonFields.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace burger {

namespace {

Voice::Wave waveNamed(const std::string& name, const std::string& where) {
    if (name == "sine") return Voice::Wave::Sine;
    if (name == "triangle") return Voice::Wave::Triangle;
    if (name == "square") return Voice::Wave::Square;
    if (name == "noise") return Voice::Wave::Noise;
    throw GameError(where + ": field 'wave': unknown wave '" + name + "' (sine, triangle, square, noise)");
}

// What a recipe may ask for, so that no recipe can exhaust memory or overflow a sample
// count: today's sounds end by 3.5 s and have at most 39 voices.
constexpr float maxSeconds = 10;     // a voice's start plus its length
constexpr std::size_t maxVoices = 64;
// The voices' lengths added up, which is what making the sound costs: today's reach 8 s.
// At the bounds above 640 s of voices would take over a second to make, the game standing
// still at the sound's first play; 60 s take a tenth of one.
constexpr float maxVoiceSeconds = 60;
constexpr Bounds seconds{0, maxSeconds};
constexpr Bounds pitch{0, soundSampleRate / 2.0f}; // Hz, up to what the sample rate can carry
constexpr Bounds fraction{0, 1};

// The voice's level at t seconds after its start: a straight rise over the attack, then
// exponential decay, with a straight fall to zero over the release laid on top. With length 1 and
// release 0.2, t = 0.9 leaves 0.1 s, so the level is halved. Where attack and release overlap,
// both factors apply.
float envelope(const Voice& v, float t) {
    float e = 1.0f;
    if (t < v.attack) {
        e = t / v.attack;
    } else if (v.decay > 0) {
        e = std::exp(-v.decay * (t - v.attack));
    }
    const float untilEnd = v.length - t;
    if (untilEnd < v.release) {
        e *= std::max(untilEnd, 0.0f) / v.release;
    }
    return e;
}

} // namespace

// The pair holds the rate in Hz first and the depth second; without the field both are 0 and the
// pitch stays steady.
void readVibrato(const JsonFields& f, float highestRate, Voice& voice) {
    const Vec2 vibrato = f.pair("vibrato", {0, 0}, {0, highestRate});
    // At a depth of 1 or more the pitch swings below zero, and a noise voice's filter then
    // grows without end.
    if (vibrato.y >= 1) {
        f.fail("vibrato", "its depth (the second number) must be below 1, a share of the pitch");
    }
    voice.vibratoRate = vibrato.x;
    voice.vibratoDepth = vibrato.y;
}

SoundRecipe parseSoundRecipe(const std::string& text, const std::string& where) {
    const nlohmann::json json = parseJson(text, where);
    JsonFields top(json, where);
    top.allow({"voices", "loudness"});
    SoundRecipe recipe;
    recipe.loudness = top.number("loudness", recipe.loudness, fraction);
    const nlohmann::json& voices = top.required("voices");
    if (!voices.is_array() || voices.empty()) {
        throw GameError(where + ": field 'voices': needs a list of at least one voice");
    }
    if (voices.size() > maxVoices) {
        throw GameError(where + ": field 'voices': more than " + std::to_string(maxVoices) + " voices");
    }
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const std::string at = where + ": voice " + std::to_string(i + 1);
        JsonFields f(voices[i], at);
        f.allow({"wave", "from", "to", "start", "length", "attack", "release", "decay", "gain", "vibrato"});
        Voice v;
        v.wave = waveNamed(f.string("wave", "sine"), at);
        v.from = f.number("from", v.from, pitch);
        // Defaults to the voice's own starting pitch, so a voice without 'to' does not glide.
        v.to = f.number("to", v.from, pitch);
        v.start = f.number("start", 0, seconds);
        v.length = f.number("length", v.length, seconds);
        // Each number may pass its own bound and still fail here: a start of 6 with a length of 5
        // ends at 11 s.
        if (v.start + v.length > maxSeconds) {
            f.fail("length", "the voice ends after " + std::to_string(static_cast<int>(maxSeconds)) +
                                 " seconds (start plus length)");
        }
        // The floor of half a millisecond keeps the envelope's divisors above zero, even when the
        // recipe asks for 0.
        v.attack = std::max(f.number("attack", v.attack, seconds), 0.0005f);
        v.release = std::max(f.number("release", v.release, seconds), 0.0005f);
        v.decay = f.number("decay", 0, {0, 10000}); // per second; at 10000 a voice is silent within a millisecond
        v.gain = f.number("gain", 1, {0, 10});
        readVibrato(f, pitch.hi, v);
        // The bounds let 0 through, but the mixing divides by the length and by 'from', and a
        // glide by ratio cannot start from or reach zero.
        if (v.length <= 0 || v.from <= 0 || v.to <= 0) {
            throw GameError(at + ": 'length', 'from' and 'to' must be above 0");
        }
        recipe.voices.push_back(v);
    }
    // Checked apart from the limits per voice: ten voices of 7 s each pass those, but their 70 s
    // together are refused.
    float voiceSeconds = 0;
    for (const Voice& v : recipe.voices) voiceSeconds += v.length;
    if (voiceSeconds > maxVoiceSeconds) {
        throw GameError(where + ": field 'voices': the voices last more than " +
                        std::to_string(static_cast<int>(maxVoiceSeconds)) + " seconds in all (their lengths added up)");
    }
    return recipe;
}

// Long enough for the voice that ends last, not for the lengths added up, as voices may overlap.
// The extra one makes the count at least 1, even without voices.
std::size_t sampleCount(const std::vector<Voice>& voices) {
    float total = 0;
    for (const Voice& v : voices) {
        total = std::max(total, v.start + v.length);
    }
    return static_cast<std::size_t>(total * soundSampleRate) + 1;
}

// Adds the voice onto what the buffer already holds, from its start on, and cuts it off at the
// buffer's end. Noise voices draw in turn from the same generator, so changing the order of the
// voices changes their noise.
void VoiceMix::add(const Voice& v) {
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
    const float dt = 1.0f / soundSampleRate;
    const std::size_t count = mix_.size();
    const auto first = static_cast<std::size_t>(v.start * soundSampleRate);
    const auto n = static_cast<std::size_t>(v.length * soundSampleRate);
    float phase = 0;
    float low = 0;
    for (std::size_t i = 0; i < n && first + i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        const float u = t / v.length;
        // Exponential glide sounds even to the ear.
        float freq = v.from * std::pow(v.to / v.from, u);
        // The vibrato swings the pitch by a share of itself: a depth of 0.1 takes 400 Hz between
        // 360 and 440.
        freq *= 1.0f + v.vibratoDepth * std::sin(twoPi * v.vibratoRate * t);
        float s = 0;
        switch (v.wave) {
        case Voice::Wave::Sine: s = std::sin(phase); break;
        // The arcsine of a sine runs in straight lines between minus and plus half pi; the factor
        // brings that to -1 to 1.
        case Voice::Wave::Triangle: s = 2.0f / std::numbers::pi_v<float> * std::asin(std::sin(phase)); break;
        case Voice::Wave::Square: s = std::sin(phase) >= 0 ? 0.6f : -0.6f; break;
        case Voice::Wave::Noise: {
            // A one-pole low-pass filter: the pitch sets how far each step moves towards the new
            // random value. At the cap of 1 the noise passes unfiltered; steps above 2 would make
            // the filter diverge.
            const float alpha = std::min(twoPi * freq * dt, 1.0f);
            low += alpha * (noise(rng_) - low);
            s = low;
            break;
        }
        }
        // The phase is summed sample by sample because the pitch changes on the way; working it
        // out from t and the current pitch would make the wave jump. Wrapping at a full turn keeps
        // the float precise in long voices.
        phase = std::fmod(phase + twoPi * freq * dt, twoPi);
        mix_[first + i] += s * envelope(v, t) * v.gain;
    }
}

// The flag is read between voices, so a stop takes effect once the voice in hand is done, and the
// result holds just the voices added so far. A null flag means the mix always runs through.
std::vector<float> mixVoices(const std::vector<Voice>& voices, std::size_t count, const std::atomic<bool>* stop) {
    VoiceMix mix(count);
    for (const Voice& v : voices) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            break;
        }
        mix.add(v);
    }
    return mix.take();
}

// Scales by the root mean square over the whole buffer, silent stretches included. With loudness
// 0.2 and a mix at 0.5 the scale is 0.4, so a sample of 1.0 becomes 0.4, the soft limit makes it
// about 0.37, and it is stored as about 11,900.
std::vector<std::int16_t> toLoudness(const std::vector<float>& mix, float loudness) {
    double energy = 0;
    for (float s : mix) {
        energy += double(s) * s;
    }
    const float rms = mix.empty() ? 0.0f : static_cast<float>(std::sqrt(energy / static_cast<double>(mix.size())));
    // A silent mix stays silent instead of dividing by zero.
    const float scale = rms > 0 ? loudness / rms : 0.0f;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // A soft limit keeps loud peaks round instead of clipping them.
        const float s = std::tanh(mix[i] * scale * 1.2f) / 1.2f;
        out[i] = static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32000.0f);
    }
    return out;
}

std::vector<std::int16_t> synthesize(const SoundRecipe& recipe) {
    return toLoudness(mixVoices(recipe.voices, sampleCount(recipe.voices)), recipe.loudness);
}

// WAV numbers are little-endian, so they are written byte by byte, lowest first, whatever the
// machine's own order.
std::string wavFile(const std::vector<std::int16_t>& samples) {
    std::string wav;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](std::uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    wav += "RIFF";
    // The size of all that follows this field: 36 bytes of header, then the samples. For 100
    // samples that is 236, in a file of 244 bytes.
    put32(36 + bytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(soundSampleRate);
    // Bytes per second, at two bytes a sample; the next two fields are the bytes per sample frame
    // and the bits per sample, and must agree with it.
    put32(soundSampleRate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(bytes);
    for (std::int16_t s : samples) {
        put16(static_cast<std::uint16_t>(s));
    }
    return wav;
}

} // namespace burger
