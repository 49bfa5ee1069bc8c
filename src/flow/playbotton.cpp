#include "flow/playbotton.hpp"

#include "flow/StoreLinks.hpp"
#include "platform/ParentalGate.hpp"
#include "platform/Device.hpp"

namespace burger {

void playbotton::describe(ClassBuilder<playbotton>& c) {
    BURGER_FIELD(c, ad);
    BURGER_FIELD(c, exitGame);
    BURGER_OPERATION(c, playbotton2);
    BURGER_OPERATION(c, rateus);
    BURGER_OPERATION(c, morefun);
    BURGER_OPERATION(c, yes);
    BURGER_OPERATION(c, no);
    BURGER_OPERATION(c, OnBackKeyPressed);
}

void playbotton::create() { device().setResolution(960, 640, true); }

void playbotton::start() {
    // The loading screen is two taps away (the cross-promotion screen may be skipped at
    // once): its art is made ready from here, and kept while that screen shows. The
    // grown-ups' gate shows at the tap on a store link.
    prepareScene("loadingscene");
    prepareCard(ParentalGate::card);
}

void playbotton::update() { OnBackKeyPressed(); }

void playbotton::playbotton2() {
    ad->setActive(true);
    // The panel's next is the cross-promotion screen: its art is made ready while the
    // panel shows.
    prepareScene("more game scene");
}

void playbotton::rateus() { openAddress(StoreLinks::game().store); }

void playbotton::morefun() { openAddress(StoreLinks::game().developer); }

void playbotton::yes() { device().quit(); }

void playbotton::no() { exitGame->setActive(false); }

void playbotton::OnBackKeyPressed() {
    // Held, not just pressed: the dialog comes back every frame the key stays down.
    if (device().platform() == Platform::Android && device().backKeyHeld()) {
        exitGame->setActive(true);
    }
}

} // namespace burger
