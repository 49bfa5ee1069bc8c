#include "flow/adcard.hpp"
#include "flow/loading.hpp"
#include "flow/moreAPP.hpp"
#include "flow/moreAPPs.hpp"
#include "flow/parentalgate.hpp"
#include "flow/pausebutton.hpp"
#include "flow/pausecard.hpp"
#include "flow/playbotton.hpp"
#include "flow/speakerbutton.hpp"
#include "flow/tilepager.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger::flow {

// The controller classes of the menu, the cross-promotion screens, the loading screen,
// the steps' pause button and the cards over the game.
void registerControllers(ControllerRegistry& registry) {
    registry.add<loading>("loading");
    registry.add<playbotton>("playbotton");
    registry.add<moreAPP>("moreAPP");
    registry.add<moreAPPs>("moreAPPs");
    registry.add<tilepager>("tilepager");
    registry.add<speakerbutton>("speakerbutton");
    // Every step's pause button.
    registry.add<pausebutton>("pausebutton");
    // The cards over the game: the grown-ups' gate, the ads' placeholder and the pause card.
    registry.add<parentalgate>("parentalgate");
    registry.add<adcard>("adcard");
    registry.add<pausecard>("pausecard");
}

} // namespace burger::flow
