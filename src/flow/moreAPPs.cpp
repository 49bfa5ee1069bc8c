#include "flow/moreAPPs.hpp"

#include "flow/GameButtons.hpp"
#include "flow/StoreLinks.hpp"
#include "platform/AdService.hpp"
#include "platform/Device.hpp"
#include "platform/ParentalGate.hpp"

namespace burger {

void moreAPPs::describe(ClassBuilder<moreAPPs>& c) {
    BURGER_FIELD(c, AD);
    describeGameButtons(c, games);
    BURGER_OPERATION(c, skipbutton);
    BURGER_OPERATION(c, Cross);
    BURGER_OPERATION(c, ADgetactive);
}

void moreAPPs::start() {
    device().setResolution(960, 640, true);
    // The screen's one way on: its art is made ready while the child looks here; and the
    // grown-ups' gate, which shows at the tap on a game.
    prepareScene("loadingscene");
    prepareCard(ParentalGate::card);
}

void moreAPPs::openGame(int button) { openAddress(StoreLinks::game().screenButton(button)); }

void moreAPPs::skipbutton() {
    // The loading screen opens with no route flag set, so the router starts the kitchen.
    loadScene("loadingscene");
    ads().ShowVideo();
}

void moreAPPs::Cross() {
    AD->setActive(false);
    schedule(&moreAPPs::ADgetactive, 5.0);
}

void moreAPPs::ADgetactive() { AD->setActive(true); }

} // namespace burger
