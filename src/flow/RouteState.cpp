#include "flow/RouteState.hpp"

#include "steps/scene7/CheeseItems.hpp"
#include "steps/scene7/VegetableItems.hpp"
#include "steps/scene9/PopcornItems.hpp"
#include "steps/scene2/flourpointer.hpp"
#include "steps/scene3/jugdrag.hpp"
#include "steps/scene4/potlidclose.hpp"
#include "steps/scene5/knifedrag.hpp"
#include "steps/scene6/frichikendrag.hpp"
#include "steps/scene6/meetdrag.hpp"
#include "steps/scene7/bundrag.hpp"
#include "steps/scene8/boxselect.hpp"
#include "steps/scene9/drinkactive.hpp"

namespace burger {

const std::vector<RouteFlagEntry>& routeFlags() {
    static const std::vector<RouteFlagEntry> flags{
        {"flourpointer.scene2changetoscene3", &flourpointer::scene2changetoscene3},
        {"jugdrag.scene3changetoscene4", &jugdrag::scene3changetoscene4},
        {"jugdrag.scene3changetoscene2", &jugdrag::scene3changetoscene2},
        {"potlidclose.scene4changetoscene5", &potlidclose::scene4changetoscene5},
        {"potlidclose.scene4changetoscene3", &potlidclose::scene4changetoscene3},
        {"knifedrag.scene5changetoscene6", &knifedrag::scene5changetoscene6},
        {"knifedrag.scene5changetoscene4", &knifedrag::scene5changetoscene4},
        {"frichikendrag.scene6changetoscene7", &frichikendrag::scene6changetoscene7},
        {"meetdrag.scene6changetoscene5", &meetdrag::scene6changetoscene5},
        {"bundrag.scene7changetoscene8", &bundrag::scene7changetoscene8},
        {"bundrag.scene7changetoscene6", &bundrag::scene7changetoscene6},
        {"boxselect.scene8changetoscene9", &boxselect::scene8changetoscene9},
        {"boxselect.scene8changetoscene7", &boxselect::scene8changetoscene7},
        {"drinkactive.scene9changetoscene8", &drinkactive::scene9changetoscene8},
    };
    return flags;
}

const std::vector<OrderSelectionEntry>& orderSelections() {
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
    for (const RouteFlagEntry& e : routeFlags()) {
        if (qualifiedName == e.name) {
            return e.value;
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
    for (const RouteFlagEntry& e : routeFlags()) {
        *e.value = false;
    }
    for (const OrderSelectionEntry& e : orderSelections()) {
        *e.value = 0;
    }
}

} // namespace burger
