#include "flow/pausebutton.hpp"

#include "platform/CardLayer.hpp"
#include "platform/Device.hpp"

namespace burger {

void pausebutton::describe(ClassBuilder<pausebutton>& c) { BURGER_OPERATION(c, onclick); }

// Its card shows at the tap that asks for it: its art is made ready with the step.
void pausebutton::start() { prepareCard(card); }

void pausebutton::update() {
    // The press that brings the card up is spent on it: the card answers only the next one.
    if (device().platform() == Platform::Android && device().backKeyHeld() && !cards().showing()) {
        device().takeBackKey();
        onclick();
    }
}

void pausebutton::onclick() {
    if (!cards().holds(card)) cards().show(card);
}

} // namespace burger
