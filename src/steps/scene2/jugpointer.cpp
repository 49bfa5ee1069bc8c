/*
 * Sets up the jug as a DraggableItem through its rule table, and sets the resolution on creation.
 */
#include "steps/scene2/jugpointer.hpp"

#include "platform/Device.hpp"

namespace burger {

namespace {
// Placing the jug swaps blackpaperlock for blackpaperpointer, a separate chain from the one
// running from cheese to egg to flour.
const DragRules jugpointerRules{.target = "jugcollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {hide("JugShadow")},
    .afterMove = {hide("jugpointer1")},
    .heldPlacement = {ownImageOff(), show("jug2"), hide("blackpaperlock"), show("blackpaperpointer")}};
}

jugpointer::jugpointer() : DraggableItem(jugpointerRules) {}

void jugpointer::describe(ClassBuilder<jugpointer>& c) {
    BURGER_FIELD(c, jugpointer1);
    BURGER_FIELD(c, blackpaperpointer);
    BURGER_FIELD(c, blackpaperlock);
    BURGER_FIELD(c, JugShadow);
    BURGER_FIELD(c, jug2);
}

void jugpointer::create() {
    device().setResolution(960, 640, true);
}

} // namespace burger
