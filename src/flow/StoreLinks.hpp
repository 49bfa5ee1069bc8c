#pragma once

#include <string>
#include <vector>

namespace burger {

// The store pages the game opens: this game's own page, the maker's page, and the link
// table of the maker's other games with the entry each cross-promotion button opens.
// Build data (assets/data/links.json, built into the game); a release replaces the
// placeholder addresses.
struct StoreLinks {
    std::string store;
    std::string developer;
    std::vector<std::string> entries; // entry K is entries[K - 1]
    std::vector<int> panel;           // the entry of the menu panel's button gameN, at N - 1
    std::vector<int> screen;          // the same for the cross-promotion scene's buttons

    // The links built into the game, read once.
    static const StoreLinks& game();
    // Reads and checks the data; errors name `where` and the field.
    static StoreLinks parse(const std::string& json, const std::string& where);

    const std::string& panelButton(int n) const { return entries.at(panel.at(n - 1) - 1); }
    const std::string& screenButton(int n) const { return entries.at(screen.at(n - 1) - 1); }
};

} // namespace burger
