#include "steps/scene5/knifedrag.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::steps::scene5 {

// The controller classes of the slicing step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    registry.add<knifedrag>("knifedrag");
}

} // namespace burger::steps::scene5
