#pragma once

#include "flow/RouteTable.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger {

// The loading screen between steps: shows a bar filling and, 2 s after the scene opens,
// loads the step that the route flags ask for, clearing the flag it obeys. With no flag
// set it opens the first step. Its ways out, and the order it tests the flags in, are
// routeTable()'s.
class loading : public Controller {
public:
    Image* Bar = nullptr;

    static void describe(ClassBuilder<loading>& c);

    void update() override;
    void Loadingbar();

private:
    void follow(const Route& route);
};

} // namespace burger
