#include "flow/loading.hpp"
#include "flow/moreAPP.hpp"
#include "flow/moreAPPs.hpp"
#include "flow/playbotton.hpp"
#include "flow/speakerbutton.hpp"
#include "flow/tilepager.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::flow {

// The controller classes of the menu, the cross-promotion screens and the loading screen.
void registerControllers(ControllerRegistry& registry) {
    registry.add<loading>("loading");
    registry.add<playbotton>("playbotton");
    registry.add<moreAPP>("moreAPP");
    registry.add<moreAPPs>("moreAPPs");
    registry.add<tilepager>("tilepager");
    registry.add<speakerbutton>("speakerbutton");
}

} // namespace burger::flow
