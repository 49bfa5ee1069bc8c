// Any text as a play script: every line read and checked. Refusing it with a ScriptError
// is the only acceptable way out.
#include "FuzzText.hpp"

#include "backend/headless/PlayScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        burger::PlayScript::parse("input.play", burger::fuzz::text(data, size));
    } catch (const burger::ScriptError&) {
    }
    return 0;
}
