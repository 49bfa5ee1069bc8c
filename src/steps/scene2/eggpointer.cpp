/*
 * Defines the egg as a rule table passed to DraggableItem, with no drag code of its own.
 */
#include "steps/scene2/eggpointer.hpp"

namespace burger {

namespace {
// Placing the egg swaps flourlock for flourpointer, as the cheese did for the egg, so the flour
// comes next.
const DragRules eggpointerRules{.target = "eggcollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {front("frigdhobject"), hide("eggShadow")},
    .afterMove = {hide("eggpointer1")},
    .heldPlacement = {ownImageOff(), show("egg2"), front("pointers"), hide("flourlock"),
        show("flourpointer")},
    .afterReturn = {front("locks")}};
}

eggpointer::eggpointer() : DraggableItem(eggpointerRules) {}

void eggpointer::describe(ClassBuilder<eggpointer>& c) {
    BURGER_FIELD(c, frigdhobject);
    BURGER_FIELD(c, eggpointer1);
    BURGER_FIELD(c, flourpointer);
    BURGER_FIELD(c, eggShadow);
    BURGER_FIELD(c, flourlock);
    BURGER_FIELD(c, pointers);
    BURGER_FIELD(c, locks);
    BURGER_FIELD(c, egg2);
}

} // namespace burger
