#include "steps/scene2/cheespointer.hpp"
#include "steps/scene2/eggpointer.hpp"
#include "steps/scene2/flourpointer.hpp"
#include "steps/scene2/jugpointer.hpp"
#include "steps/scene2/yeastbottlepointer.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::steps::scene2 {

// The controller classes of the fridge step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    registry.add<jugpointer>("jugpointer");
    registry.add<yeastbottlepointer>("yeastbottlepointer");
    registry.add<cheespointer>("cheespointer");
    registry.add<eggpointer>("eggpointer");
    registry.add<flourpointer>("flourpointer");
}

} // namespace burger::steps::scene2
