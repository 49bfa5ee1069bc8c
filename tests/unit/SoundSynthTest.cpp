/*
 * Checks the way from a JSON recipe to 16-bit samples: parseSoundRecipe reads the voices or throws
 * a GameError, and synthesize mixes them into one buffer. The tests measure that buffer's length
 * and loudness, not its waveform, so they hold for any wave.
 */
#include "platform/GameError.hpp"
#include "platform/SoundSynth.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace burger {

namespace {

std::vector<std::int16_t> render(const std::string& json) { return synthesize(parseSoundRecipe(json, "snd.json")); }

// Root of the mean square as a share of 32000: samples all at 32000 or -32000 give 1. The sum is a
// double because a few large squares would already overflow an int.
double rms(const std::vector<std::int16_t>& samples) {
    double energy = 0;
    for (const std::int16_t s : samples) energy += double(s) * s;
    return std::sqrt(energy / static_cast<double>(samples.size())) / 32000.0;
}

} // namespace

TEST(SoundSynth, LastsUntilItsLastVoiceEnds) {
    // The end is the latest start plus length, whatever the order: 0.1 + 0.3 = 0.4 outlasts 0.2,
    // and in the third recipe the first voice ends last, at 0.3 + 0.05 = 0.35. Without a start a
    // voice begins at 0.
    const std::vector<std::pair<const char*, double>> cases{
        {R"({"voices": [{"length": 0.5}]})", 0.5},
        {R"({"voices": [{"length": 0.2}, {"start": 0.1, "length": 0.3, "wave": "noise"}]})", 0.4},
        {R"({"voices": [{"start": 0.3, "length": 0.05}, {"length": 0.1, "wave": "square"}]})", 0.35},
    };
    for (const auto& [json, seconds] : cases) {
        const double expected = seconds * soundSampleRate;
        EXPECT_NEAR(static_cast<double>(render(json).size()), expected, 2.0) << json;
    }
}

TEST(SoundSynth, DifferentRecipesComeOutAtAboutTheSameLoudness) {
    const char* recipes[] = {
        R"({"voices": [{"wave": "sine", "from": 440, "length": 0.3, "gain": 0.05}]})",
        R"({"voices": [{"wave": "square", "from": 120, "to": 900, "length": 0.2, "gain": 4},
                       {"wave": "noise", "from": 3000, "length": 0.1, "gain": 2}]})",
        R"({"voices": [{"wave": "triangle", "from": 2000, "to": 300, "length": 0.4, "decay": 12},
                       {"wave": "sine", "from": 660, "start": 0.3, "length": 0.5, "vibrato": [6, 0.02]}]})",
    };
    for (const char* json : recipes) {
        // Gains from 0.05 to 4 must all land within 4 % of 0.14, that is between 0.1344 and
        // 0.1456.
        EXPECT_NEAR(rms(render(json)), 0.14, 0.14 * 0.04) << json;
    }
    const double quiet = rms(render(R"({"voices": [{"length": 0.3}], "loudness": 0.07})"));
    EXPECT_NEAR(quiet, 0.07, 0.07 * 0.04) << "the recipe's own loudness";
}

TEST(SoundSynth, ABadRecipeIsAnErrorNamingTheField) {
    // Voices are counted from 1 in the messages, so the bad wave in the second one is "voice 2".
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {R"({"voices": [{"length": 0.1}, {"wave": "hum"}]})", {"snd.json: voice 2", "field 'wave'", "'hum'"}},
        {R"({"loudness": 0.1})", {"snd.json", "'voices'"}},
        {R"({"voices": []})", {"snd.json", "field 'voices'"}},
        {R"({"voices": [{"pitch": 440}]})", {"snd.json: voice 1", "unknown field 'pitch'"}},
        {R"({"voices": [{"length": 0}]})", {"snd.json: voice 1", "'length'"}},
        {R"({"voices": [{"from": "high"}]})", {"snd.json: voice 1", "field 'from'"}},
        {R"({"voices": [)", {"snd.json", "malformed JSON"}},
    };
    for (const auto& [json, says] : cases) {
        try {
            parseSoundRecipe(json, "snd.json");
            // Reached only when nothing was thrown; an exception of another type passes the catch
            // by and fails the test as well.
            ADD_FAILURE() << "accepted " << json;
        } catch (const GameError& e) {
            for (const std::string& part : says) {
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << "no \"" << part << "\" in: " << e.what();
            }
        }
    }
}

} // namespace burger
