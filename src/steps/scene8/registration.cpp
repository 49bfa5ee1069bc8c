#include "platform/ControllerRegistry.hpp"
#include "steps/scene8/boxselect.hpp"

namespace burger::steps::scene8 {

// The controller classes of the box step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) { registry.add<boxselect>("boxselect"); }

} // namespace burger::steps::scene8
