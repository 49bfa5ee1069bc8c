// Any text as a sound recipe: read, checked and synthesised. Refusing it with a GameError
// is the only acceptable way out.
#include "FuzzText.hpp"

#include "platform/GameError.hpp"
#include "platform/SoundSynth.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const burger::SoundRecipe recipe = burger::parseSoundRecipe(burger::fuzz::text(data, size), "input.json");
        burger::wavFile(burger::synthesize(recipe));
    } catch (const burger::GameError&) {
    }
    return 0;
}
