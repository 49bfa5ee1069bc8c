#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace burger {

// The only state that outlives a scene: the route flags by which a step asks the
// loading router for the next or the previous step, and the order selections that record
// the player's choices. Listed here by qualified name ("jugdrag.scene3changetoscene4")
// for scripts and tests. The route flags are those of the loading router's routeTable().
struct OrderSelectionEntry {
    const char* name;
    std::int32_t* value;
};

const std::vector<OrderSelectionEntry>& orderSelections();
bool* findRouteFlag(std::string_view qualifiedName);
std::int32_t* findOrderSelection(std::string_view qualifiedName);

// Back to how the process starts: every flag false, every selection 0.
void resetRouteState();

} // namespace burger
