#include "platform/ControllerRegistry.hpp"
#include "steps/scene6/chikendrag.hpp"
#include "steps/scene6/frichikendrag.hpp"
#include "steps/scene6/meet1fry.hpp"
#include "steps/scene6/meetdrag.hpp"
#include "steps/scene6/saltdrag.hpp"

namespace burger::steps::scene6 {

// The controller classes of the frying step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    registry.add<meet1fry>("meet1fry");
    registry.add<saltdrag>("saltdrag");
    registry.add<meetdrag>("meetdrag");
    registry.add<chikendrag>("chikendrag");
    registry.add<frichikendrag>("frichikendrag");
}

} // namespace burger::steps::scene6
