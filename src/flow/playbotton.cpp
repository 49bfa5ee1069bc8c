#include "flow/playbotton.hpp"

#include "flow/StoreLinks.hpp"
#include "platform/Device.hpp"

namespace burger {

void playbotton::describe(ClassBuilder<playbotton>& c) {
    c.field("ad", &playbotton::ad);
    c.field("exitGame", &playbotton::exitGame);
    c.operation("playbotton2", &playbotton::playbotton2);
    c.operation("rateus", &playbotton::rateus);
    c.operation("morefun", &playbotton::morefun);
    c.operation("yes", &playbotton::yes);
    c.operation("no", &playbotton::no);
    c.operation("OnBackKeyPressed", &playbotton::OnBackKeyPressed);
}

void playbotton::create() { device().setResolution(960, 640, true); }

void playbotton::update() { OnBackKeyPressed(); }

void playbotton::playbotton2() { ad->setActive(true); }

void playbotton::rateus() { device().openUrl(StoreLinks::game().store); }

void playbotton::morefun() { device().openUrl(StoreLinks::game().developer); }

void playbotton::yes() { device().quit(); }

void playbotton::no() { exitGame->setActive(false); }

void playbotton::OnBackKeyPressed() {
    // Held, not just pressed: the dialog comes back every frame the key stays down.
    if (device().platform() == Platform::Android && device().backKeyHeld()) {
        exitGame->setActive(true);
    }
}

} // namespace burger
