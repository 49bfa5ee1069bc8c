#include "steps/scene3/cheesdrag.hpp"
#include "steps/scene3/eggdrag.hpp"
#include "steps/scene3/flourdrag.hpp"
#include "steps/scene3/jugdrag.hpp"
#include "steps/scene3/yeastdrag.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::steps::scene3 {

// The controller classes of the mixing step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    registry.add<flourdrag>("flourdrag");
    registry.add<eggdrag>("eggdrag");
    registry.add<yeastdrag>("yeastdrag");
    registry.add<cheesdrag>("cheesdrag");
    registry.add<jugdrag>("jugdrag");
}

} // namespace burger::steps::scene3
