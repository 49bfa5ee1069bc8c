#include "app/GameControllers.hpp"

#include "flow/loading.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger {

void registerGameControllers(ControllerRegistry& registry) { registry.add<loading>("loading"); }

} // namespace burger
