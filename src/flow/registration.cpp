#include "flow/adcard.hpp"
#include "flow/loading.hpp"
#include "flow/moreAPP.hpp"
#include "flow/moreAPPs.hpp"
#include "flow/parentalgate.hpp"
#include "flow/playbotton.hpp"
#include "flow/speakerbutton.hpp"
#include "flow/tilepager.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::flow {

// The controller classes of the menu, the cross-promotion screens, the loading screen and
// the cards over the game.
void registerControllers(ControllerRegistry& registry) {
    registry.add<loading>("loading");
    registry.add<playbotton>("playbotton");
    registry.add<moreAPP>("moreAPP");
    registry.add<moreAPPs>("moreAPPs");
    registry.add<tilepager>("tilepager");
    registry.add<speakerbutton>("speakerbutton");
    // The cards over the game: the grown-ups' gate and the ads' placeholder.
    registry.add<parentalgate>("parentalgate");
    registry.add<adcard>("adcard");
}

} // namespace burger::flow
