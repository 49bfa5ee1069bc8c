// Any text as the store links data: read and checked, then every button's address looked
// up as the game does. Refusing it with a GameError is the only acceptable way out.
#include "FuzzText.hpp"

#include "flow/StoreLinks.hpp"
#include "platform/GameError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const burger::StoreLinks links = burger::StoreLinks::parse(burger::fuzz::text(data, size), "links.json");
        for (std::size_t n = 1; n <= links.panel.size(); ++n) links.panelButton(static_cast<int>(n));
        for (std::size_t n = 1; n <= links.screen.size(); ++n) links.screenButton(static_cast<int>(n));
    } catch (const burger::GameError&) {
    }
    return 0;
}
