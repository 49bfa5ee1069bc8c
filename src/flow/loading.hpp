#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The loading screen between steps: shows a bar filling and, 2 s after the scene opens,
// loads the step that the route flags ask for, clearing the flag it obeys. With no flag
// set it opens the first step.
class loading : public Controller {
public:
    Image* Bar = nullptr;

    static void describe(ClassBuilder<loading>& c);

    void update() override;
    void Loadingbar();

    // One way out of the loading screen: the operation that takes it, the scene it
    // opens and the flag it obeys (none for the first step's default).
    struct Route {
        const char* operation;
        const char* scene;
        bool* flag;
    };
    // In declaration order of the operations, which is also the order the flags are
    // tested in, after the default.
    static const std::vector<Route>& routes();

private:
    void follow(const Route& route);
};

} // namespace burger
