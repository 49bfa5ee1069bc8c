#include "platform/ControllerRegistry.hpp"
#include "steps/scene7/CheeseItems.hpp"
#include "steps/scene7/VegetableItems.hpp"
#include "steps/scene7/bundrag.hpp"
#include "steps/scene7/meetorchicken.hpp"
#include "steps/scene7/platedrag.hpp"

namespace burger::steps::scene7 {

// The controller classes of the assembly step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    registry.add<meetorchicken>("meetorchicken");
    registry.add<platedrag>("platedrag");
    registry.add<bundrag>("bundrag");
    registry.add<chees1drag>("chees1drag");
    registry.add<chees2drag>("chees2drag");
    registry.add<chees5drag>("chees5drag");
    registry.add<chees6drag>("chees6drag");
    registry.add<cucumberdrag>("cucumberdrag");
    registry.add<oniondrag>("oniondrag");
    registry.add<saleddrag>("saleddrag");
    registry.add<tomatodrag>("tomatodrag");
}

} // namespace burger::steps::scene7
