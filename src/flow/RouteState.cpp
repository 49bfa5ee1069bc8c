/*
 * Finds and clears the static variables in which the steps leave their route requests and the
 * player's choices. Both lookups return a pointer to the live variable, so a write through it
 * changes the game's own state, or null when the name is unknown.
 */
#include "flow/RouteState.hpp"

#include "flow/RouteTable.hpp"
#include "steps/scene6/meetdrag.hpp"
#include "steps/scene7/CheeseItems.hpp"
#include "steps/scene7/VegetableItems.hpp"
#include "steps/scene8/boxselect.hpp"
#include "steps/scene9/PopcornItems.hpp"
#include "steps/scene9/drinkactive.hpp"

namespace burger {

const std::vector<OrderSelectionEntry>& orderSelections() {
    // Holds addresses, not values, so the list can be built once and still reads what the steps
    // store later.
    static const std::vector<OrderSelectionEntry> selections{
        {"meetdrag.meetactive", &meetdrag::meetactive},
        {"chees2drag.cheesactive", &chees2drag::cheesactive},
        {"cucumberdrag.vegetableactive", &cucumberdrag::vegetableactive},
        {"boxselect.boxactive", &boxselect::boxactive},
        {"drinkactive.friesselect", &drinkactive::friesselect},
        {"popcorn1drag.popcornactive", &popcorn1drag::popcornactive},
    };
    return selections;
}

bool* findRouteFlag(std::string_view qualifiedName) {
    for (const Route& route : routeTable()) {
        // The default route has neither flag nor name; testing the flag first keeps its null name
        // out of the string comparison.
        if (route.flag && qualifiedName == route.flagName) {
            return route.flag;
        }
    }
    return nullptr;
}

std::int32_t* findOrderSelection(std::string_view qualifiedName) {
    for (const OrderSelectionEntry& e : orderSelections()) {
        if (qualifiedName == e.name) {
            return e.value;
        }
    }
    return nullptr;
}

void resetRouteState() {
    for (const Route& route : routeTable()) {
        if (route.flag) {
            *route.flag = false;
        }
    }
    // Reaches only what orderSelections() lists: a selection left out there would keep its value
    // through a reset.
    for (const OrderSelectionEntry& e : orderSelections()) {
        *e.value = 0;
    }
}

} // namespace burger
