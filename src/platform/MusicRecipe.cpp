/*
 * Turns a JSON recipe into timed voices, then mixes them into one seamless loop of 16-bit samples.
 * parseMusicRecipe throws at the first fault, so a recipe it returns is within the limits on
 * length, loudness and note count. LoopSynthesis then mixes one voice at a time into a float
 * buffer, and its finish, due after the last note, folds the overhang back onto the start and sets
 * the loudness. synthesizeLoop does all this in one go, while advance spreads the notes over
 * several calls.
 */
#include "platform/MusicRecipe.hpp"

#include "platform/GameError.hpp"
#include "platform/JsonFields.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace burger {

namespace {

constexpr std::size_t maxParts = 8;
constexpr Bounds tempoBounds{30, 240};
constexpr Bounds beatBounds{1, 256};
constexpr Bounds noteBeats{0.0625f, 64};
constexpr Bounds envelopeSeconds{0, 4};

Voice::Wave waveNamed(const std::string& name, const JsonFields& f) {
    if (name == "sine") return Voice::Wave::Sine;
    if (name == "triangle") return Voice::Wave::Triangle;
    if (name == "square") return Voice::Wave::Square;
    // fail never returns, so no value is needed after it.
    f.fail("wave", "unknown wave '" + name + "' (sine, triangle, square)");
}

// "C4", "F#5", "Bb3": the pitch in Hz, equal temperament with A4 at 440 Hz; none if it is not a note.
std::optional<float> pitchNamed(const std::string& name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G above C
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one octave digit must be left: "C#" has none, "C44" one too many.
    if (at + 1 != name.size() || name[at] < '1' || name[at] > '8') {
        return std::nullopt;
    }
    // Octaves turn over at C. A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz; Bb3 gives 4 * 12 + 11
    // - 1 = 58; Cb4 gives 59, the same pitch as B3.
    const int midi = (name[at] - '0' + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::string beatsText(float beats) {
    std::ostringstream text;
    text << beats;
    return text.str();
}

} // namespace

MusicRecipe parseMusicRecipe(const std::string& text, const std::string& where) {
    const nlohmann::json json = parseJson(text, where);
    // JsonFields keeps a reference to the JSON, so `json` has to live as long as `top`.
    JsonFields top(json, where);
    top.allow({"tempo", "beats", "loudness", "parts"});
    MusicRecipe recipe;
    recipe.tempo = top.number("tempo", recipe.tempo, tempoBounds);
    recipe.beats = top.number("beats", recipe.beats, beatBounds);
    recipe.loudness = top.number("loudness", recipe.loudness, {0, maxMusicLoudness});
    // Tempo and beats can each be in range and the loop still too long: 256 beats at tempo 30 last
    // 512 s.
    if (recipe.seconds() > maxLoopSeconds) {
        top.fail("beats", "the loop lasts " + std::to_string(std::lround(recipe.seconds())) + " s, more than " +
                              std::to_string(std::lround(maxLoopSeconds)) + " s");
    }
    const nlohmann::json& parts = top.required("parts");
    if (!parts.is_array() || parts.empty() || parts.size() > maxParts) {
        top.fail("parts", "needs a list of 1 to " + std::to_string(maxParts) + " parts");
    }
    const float beatSeconds = 60.0f / recipe.tempo;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        JsonFields f(parts[p], where + ": part " + std::to_string(p + 1));
        f.allow({"wave", "attack", "release", "decay", "gain", "ring", "vibrato", "notes"});
        Voice sound;
        sound.wave = waveNamed(f.string("wave", "triangle"), f);
        // 0 is accepted for attack and release but becomes half a millisecond, so neither reaches
        // a voice as zero.
        sound.attack = std::max(f.number("attack", 0.01f, envelopeSeconds), 0.0005f);
        sound.release = std::max(f.number("release", 0.1f, envelopeSeconds), 0.0005f);
        sound.decay = f.number("decay", 0, {0, 100});
        sound.gain = f.number("gain", 1, {0, 10});
        const float ring = f.number("ring", 0, envelopeSeconds); // how long a note sounds past its beats
        readVibrato(f, 20, sound);

        std::istringstream notes(f.requiredString("notes"));
        float beat = 0;
        int number = 0;
        // "C4 E4:2 -:0.5" fills 1 + 2 + 0.5 = 3.5 beats: a token without ':' lasts one beat.
        for (std::string token; notes >> token;) {
            ++number;
            const std::string at = "note " + std::to_string(number) + " '" + token + "'";
            const auto colon = token.find(':');
            const std::string name = token.substr(0, colon);
            float length = 1;
            if (colon != std::string::npos) {
                const std::string count = token.substr(colon + 1);
                std::size_t used = 0;
                try {
                    length = std::stof(count, &used);
                } catch (const std::exception&) {
                    used = 0;
                }
                // For "2x", `used` stops short of the whole text. The range test is negated so
                // that "nan", which stof accepts, fails too.
                if (used == 0 || used != count.size() || !(length >= noteBeats.lo && length <= noteBeats.hi)) {
                    f.fail("notes", at + ": beats after ':' from 1/16 to 64");
                }
            }
            if (name != "-") {
                const auto hz = pitchNamed(name);
                if (!hz) {
                    f.fail("notes", at + ": not a note (C4, F#5, Bb3, octaves 1 to 8, or - for a rest)");
                }
                // The voices of all parts share this list, so the limit is on the whole loop;
                // rests take no place in it.
                if (recipe.voices.size() == maxLoopNotes) {
                    f.fail("notes", at + ": more than " + std::to_string(maxLoopNotes) + " notes in the loop");
                }
                Voice v = sound;
                v.from = v.to = *hz;
                v.start = beat * beatSeconds;
                // The ring lengthens the sound but not the beat count, so the next note still
                // starts on time and overlaps this one.
                v.length = length * beatSeconds + ring;
                recipe.voices.push_back(v);
            }
            beat += length;
        }
        // Lengths such as 0.333 do not add up exactly, hence the tolerance. As no length is under
        // 1/16 beat, this also keeps every note's start inside the loop.
        if (std::abs(beat - recipe.beats) > 1e-3f) {
            f.fail("notes", "the notes last " + beatsText(beat) + " beats, the loop " + beatsText(recipe.beats));
        }
    }
    if (recipe.voices.empty()) {
        top.fail("parts", "has no note at all");
    }
    return recipe;
}

// A set `stop` gives an empty vector. It is read only between notes, so once the last note is
// mixed the loop is finished whatever the flag says.
std::vector<std::int16_t> synthesizeLoop(const MusicRecipe& recipe, const std::atomic<bool>* stop) {
    LoopSynthesis loop(recipe);
    while (loop.addNote()) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            return {};
        }
    }
    return loop.finish();
}

// Members are initialised in the order of their declaration: recipe_ must stay ahead of loop_ and
// mix_, which are worked out from it.
LoopSynthesis::LoopSynthesis(MusicRecipe recipe)
    : recipe_(std::move(recipe)), loop_(static_cast<std::size_t>(std::lround(recipe_.seconds() * soundSampleRate))),
      mix_(std::max(sampleCount(recipe_.voices), loop_)) {}

// The result tells whether another note remains, not whether one was mixed: a recipe of one note
// gives false at the first call.
bool LoopSynthesis::addNote() {
    if (next_ < recipe_.voices.size()) {
        mix_.add(recipe_.voices[next_++]);
    }
    return next_ < recipe_.voices.size();
}

// The clock is read after each note, so a call can overrun the budget by up to one note.
bool LoopSynthesis::advance(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (addNote()) {
        if (std::chrono::steady_clock::now() >= until) {
            return true;
        }
    }
    return false;
}

std::vector<std::int16_t> LoopSynthesis::finish() {
    std::vector<float> mix = mix_.take();
    // What rings on past the loop's end sounds again at its start.
    for (std::size_t i = loop_; i < mix.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap more than once: with a loop of 1000
        // samples, sample 2300 is added to sample 300.
        mix[i % loop_] += mix[i];
    }
    mix.resize(loop_);
    return toLoudness(mix, recipe_.loudness);
}

} // namespace burger
