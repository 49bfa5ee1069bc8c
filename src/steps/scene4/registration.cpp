#include "steps/scene4/potlidclose.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::steps::scene4 {

// The controller classes of the baking step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    registry.add<potlidclose>("potlidclose");
}

} // namespace burger::steps::scene4
