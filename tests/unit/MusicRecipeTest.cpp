/*
 * Checks that recipe text becomes timed voices, that bad text is refused with a message locating
 * the mistake, and that the voices make a loop of samples. Text goes through parseMusicRecipe, and
 * the result goes to synthesizeLoop for the whole loop at once, or to LoopSynthesis to build it in
 * steps. Expected times follow from tempo and beats: at 120 beats a minute a beat lasts half a
 * second.
 */
#include "platform/GameError.hpp"
#include "platform/MusicRecipe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace burger::test {

namespace {

// The first argument lands straight before "parts", so unless empty it must end with its own
// comma; the second holds the fields of the only part.
std::string recipe(const std::string& top, const std::string& part) {
    return "{" + top + R"("parts": [{)" + part + "}]}";
}

// Gives the GameError's message, or "accepted" when nothing is thrown, which contains none of the
// expected texts and so fails the check. Another exception type passes through and fails the test
// itself.
std::string refusal(const std::string& text) {
    try {
        parseMusicRecipe(text, "music/tune.json");
    } catch (const GameError& e) {
        return e.what();
    }
    return "accepted";
}

} // namespace

TEST(MusicRecipe, NotesBecomeVoicesOnTheBeatAtTheirPitches) {
    const MusicRecipe r = parseMusicRecipe(
        recipe(R"("tempo": 120, "beats": 4,)", R"("ring": 0.25, "notes": "A4 - C5:0.5 F#3:0.5 Bb2")"),
        "music/tune.json");
    EXPECT_FLOAT_EQ(r.seconds(), 2.0f);
    // Five entries give four voices, because the rest "-" takes up its beat without making one.
    ASSERT_EQ(r.voices.size(), 4u);
    const float hz[] = {440.0f, 523.251f, 184.997f, 116.541f};
    const float start[] = {0.0f, 1.0f, 1.25f, 1.5f};
    // A voice lasts its beats plus the ring in seconds: A4 is 0.5 + 0.25 = 0.75, and C5 at half a
    // beat is 0.25 + 0.25 = 0.5.
    const float length[] = {0.75f, 0.5f, 0.5f, 0.75f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.voices[i].from, hz[i], 0.01f) << i;
        EXPECT_EQ(r.voices[i].to, r.voices[i].from) << i;
        EXPECT_FLOAT_EQ(r.voices[i].start, start[i]) << i;
        EXPECT_FLOAT_EQ(r.voices[i].length, length[i]) << i;
    }
}

TEST(MusicRecipe, ABadRecipeIsRefusedNamingTheFilePartAndFieldOrNote) {
    const struct {
        std::string text, says;
    } cases[] = {
        {"{", "music/tune.json"},
        {recipe("", R"("notes": "C4:16", "tempo": 90)"), "part 1: unknown field 'tempo'"},
        {R"({"parts": []})", "field 'parts'"},
        {recipe(R"("beats": 4,)", R"("notes": "C4 D4 E4")"), "the notes last 3 beats, the loop 4"},
        {recipe(R"("beats": 2,)", R"("notes": "C4 H4")"), "note 2 'H4': not a note"},
        {recipe(R"("beats": 2,)", R"("notes": "C4 C9")"), "note 2 'C9': not a note"},
        {recipe(R"("beats": 2,)", R"("notes": "C4:x -")"), "note 1 'C4:x': beats after ':'"},
        {recipe(R"("beats": 2,)", R"("notes": "C4:0 -:2")"), "note 1 'C4:0'"},
        {recipe(R"("beats": 2,)", R"("notes": "- -")"), "has no note"},
        {recipe(R"("beats": 2,)", R"("notes": "C4 -", "wave": "noise")"), "unknown wave 'noise'"},
        {recipe(R"("tempo": 30, "beats": 40,)", R"("notes": "C4:40")"), "the loop lasts 80 s, more than 60 s"},
        {recipe(R"("tempo": 300,)", R"("notes": "C4:16")"), "field 'tempo'"},
        {recipe("", R"("notes": "C4:16", "vibrato": [5, 1])"), "part 1: field 'vibrato'"},
        // Music is kept under the effects.
        {recipe(R"("loudness": 0.08,)", R"("notes": "C4:16")"), "field 'loudness'"},
    };
    for (const auto& c : cases) {
        const std::string error = refusal(c.text);
        // The file must be named in every refusal, whatever else the message says.
        EXPECT_NE(error.find("music/tune.json"), std::string::npos) << c.text << "\n" << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << "\n" << error;
    }

    std::string many;
    // The <= makes one note too many: 513 quarter beats fill 128.25 beats exactly, about 32 s at
    // tempo 240, so neither the beat total nor the 60 s limit is what refuses it.
    for (std::size_t i = 0; i <= maxLoopNotes; ++i) many += "C4:0.25 ";
    EXPECT_NE(refusal(recipe(R"("tempo": 240, "beats": 128.25,)", R"("notes": ")" + many + "\"")).find("more than 512 notes"),
              std::string::npos);
}

TEST(MusicRecipe, TheLoopLastsItsBeatsExactlyAndANoteRingingPastItsEndSoundsAtItsStart) {
    const MusicRecipe r = parseMusicRecipe(
        recipe(R"("tempo": 120, "beats": 2, "loudness": 0.04,)", R"("wave": "sine", "ring": 0.2, "notes": "- A4")"),
        "music/tune.json");
    const auto loop = synthesizeLoop(r);
    // Two beats at tempo 120 last one second, so the sample count equals the sample rate.
    ASSERT_EQ(loop.size(), static_cast<std::size_t>(soundSampleRate));
    // The note sounds in the second half, and its ring at the start of the next round.
    auto peak = [&](std::size_t from, std::size_t to) {
        int most = 0;
        for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(int(loop[i])));
        return most;
    };
    // A4 sounds from 0.5 s to 1 s and rings 0.2 s more, which wraps to the first 0.2 s. The silent
    // stretch is therefore measured from 0.25 s, and stops 10 samples short of the note.
    EXPECT_GT(peak(0, soundSampleRate / 10), 1000);
    EXPECT_EQ(peak(soundSampleRate / 4, soundSampleRate / 2 - 10), 0);
    EXPECT_GT(peak(soundSampleRate / 2, soundSampleRate), 1000);
}

// Made a note a frame, where the game has no thread beside it: every call moves it on by
// a note at least, says truly whether one is left, and the loop is the one made at once.
TEST(MusicRecipe, TheLoopMadeANoteAtATimeIsTheLoopMadeAtOnce) {
    const MusicRecipe r = parseMusicRecipe(
        R"({"tempo": 120, "beats": 2, "parts": [{"wave": "square", "ring": 0.3, "notes": "C4 E4:0.5 G4:0.5"},
                                                 {"wave": "triangle", "notes": "A3:2"}]})",
        "music/tune.json");
    ASSERT_EQ(r.voices.size(), 4u);
    LoopSynthesis made(r);
    // Starts at one because the call that returns false also makes a note but does not enter the
    // loop body: four voices give three true results and one false.
    int calls = 1;
    while (made.advance(std::chrono::microseconds(0))) ++calls;
    EXPECT_EQ(calls, 4);
    // Compares sample for sample, so working in steps may not change even the rounding.
    EXPECT_EQ(made.finish(), synthesizeLoop(r));
}

} // namespace burger::test
