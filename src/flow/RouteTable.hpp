#pragma once

#include <vector>

namespace burger {

// One way out of the loading screen: the operation that takes it, the scene it opens and
// the route flag it obeys, with that flag's qualified name ("jugdrag.scene3changetoscene4")
// by which scripts and tests reach it. The first step's default obeys no flag.
struct Route {
    const char* operation;
    const char* scene;
    bool* flag;
    const char* flagName;
};

// The default first, then the flagged routes in the order the loading screen tests them.
// Every route flag is in here once, so this is also the list of route flags.
const std::vector<Route>& routeTable();

} // namespace burger
