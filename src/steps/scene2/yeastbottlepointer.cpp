/*
 * Drives the yeast bottle's drag from a rule table handed to DraggableItem, whose object names are
 * also fields in describe, and narrows placement by object name.
 */
#include "steps/scene2/yeastbottlepointer.hpp"

namespace burger {

namespace {
const DragRules yeastbottlepointerRules{.target = "yeastbottlecollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {hide("yeastbottleShadow"), front("frigdhobject")},
    .afterMove = {hide("yeastbottlepointer1")},
    .heldPlacement = {ownImageOff(), show("yeastpaper2"), front("pointers"), front("locks"),
        hide("cheeslock"), show("cheespointer")},
    .afterReturn = {front("locks")}};
}

yeastbottlepointer::yeastbottlepointer() : DraggableItem(yeastbottlepointerRules) {}

void yeastbottlepointer::describe(ClassBuilder<yeastbottlepointer>& c) {
    BURGER_FIELD(c, yeastbottlepointer1);
    BURGER_FIELD(c, cheespointer);
    BURGER_FIELD(c, yeastbottleShadow);
    BURGER_FIELD(c, cheeslock);
    BURGER_FIELD(c, frigdhobject);
    BURGER_FIELD(c, pointers);
    BURGER_FIELD(c, locks);
    BURGER_FIELD(c, yeastpaper2);
}

void yeastbottlepointer::placeWhileHeld() {
    // For any other name the call ends here without reaching the base, so renaming the object in
    // the scene stops its placement without a message.
    if (object().name() == "yeastbottle") {
        DraggableItem::placeWhileHeld();
    }
}

} // namespace burger
