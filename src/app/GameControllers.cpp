/*
 * Fills one registry with controllers from two sources, the flow ones first and then the step
 * ones.
 */
#include "app/GameControllers.hpp"

#include "steps/StepRegistrations.hpp"

namespace burger {

namespace flow {
void registerControllers(ControllerRegistry& registry);
}

void registerGameControllers(ControllerRegistry& registry) {
    flow::registerControllers(registry);
    registerStepControllers(registry);
}

} // namespace burger
