#pragma once

#include "platform/SoundSynth.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace burger {

// A music loop: a few parts, each a line of notes played by one kind of voice, over a
// loop of whole beats. Its notes become voices of the sound synthesiser, so the music is
// of a piece with the effects; it is kept quieter than every effect, under them.
struct MusicRecipe {
    float tempo = 90;           // beats a minute
    float beats = 16;           // the loop's length
    float loudness = 0.035f;    // target RMS, full scale 1
    std::vector<Voice> voices;  // every note, started within the loop
    float seconds() const { return beats * 60.0f / tempo; }
};

// What a music recipe may ask for: a loop of a minute at most, of at most 512 notes.
constexpr float maxLoopSeconds = 60;
constexpr std::size_t maxLoopNotes = 512;
// Music stays under the quietest effect (0.075).
constexpr float maxMusicLoudness = 0.05f;

// Reads a recipe; errors name `where`, the part and the faulty field or note.
MusicRecipe parseMusicRecipe(const std::string& json, const std::string& where);

// Exactly seconds() of samples: a note still sounding at the loop's end rings on at its
// start, so the loop plays round without a seam. Once `stop` is set, it soon returns
// what it has, unfinished.
std::vector<std::int16_t> synthesizeLoop(const MusicRecipe& recipe, const std::atomic<bool>* stop = nullptr);

// The same loop made a note at a time, for a game with no thread beside it: a few notes
// after each frame, so that no frame waits for the whole loop.
class LoopSynthesis {
public:
    explicit LoopSynthesis(MusicRecipe recipe);
    // Mixes the next note in; whether any is left.
    bool addNote();
    // Mixes notes in until `budget` has passed (at least one); whether any is left.
    bool advance(std::chrono::microseconds budget);
    // The loop, as synthesizeLoop makes it, once no note is left.
    std::vector<std::int16_t> finish();

private:
    MusicRecipe recipe_;
    std::size_t loop_;
    VoiceMix mix_;
    std::size_t next_ = 0;
};

} // namespace burger
