#include "steps/scene2/eggpointer.hpp"

namespace burger {

namespace {
const DragRules eggpointerRules{.target = "eggcollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {front("frigdhobject"), hide("eggShadow")},
    .afterMove = {hide("eggpointer1")},
    .heldPlacement = {ownImageOff(), show("egg2"), front("pointers"), hide("flourlock"),
        show("flourpointer")},
    .afterReturn = {front("locks")}};
}

eggpointer::eggpointer() : DraggableItem(eggpointerRules) {}

void eggpointer::describe(ClassBuilder<eggpointer>& c) {
    c.field("frigdhobject", &eggpointer::frigdhobject);
    c.field("eggpointer1", &eggpointer::eggpointer1);
    c.field("flourpointer", &eggpointer::flourpointer);
    c.field("eggShadow", &eggpointer::eggShadow);
    c.field("flourlock", &eggpointer::flourlock);
    c.field("pointers", &eggpointer::pointers);
    c.field("locks", &eggpointer::locks);
    c.field("egg2", &eggpointer::egg2);
}

} // namespace burger
