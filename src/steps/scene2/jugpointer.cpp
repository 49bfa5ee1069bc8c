#include "steps/scene2/jugpointer.hpp"

#include "platform/Device.hpp"

namespace burger {

namespace {
const DragRules jugpointerRules{.target = "jugcollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {hide("JugShadow")},
    .afterMove = {hide("jugpointer1")},
    .heldPlacement = {ownImageOff(), show("jug2"), hide("blackpaperlock"), show("blackpaperpointer")}};
}

jugpointer::jugpointer() : DraggableItem(jugpointerRules) {}

void jugpointer::describe(ClassBuilder<jugpointer>& c) {
    c.field("jugpointer1", &jugpointer::jugpointer1);
    c.field("blackpaperpointer", &jugpointer::blackpaperpointer);
    c.field("blackpaperlock", &jugpointer::blackpaperlock);
    c.field("JugShadow", &jugpointer::JugShadow);
    c.field("jug2", &jugpointer::jug2);
}

void jugpointer::create() {
    device().setResolution(960, 640, true);
}

} // namespace burger
