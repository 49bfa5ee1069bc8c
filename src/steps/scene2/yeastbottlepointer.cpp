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
    c.field("yeastbottlepointer1", &yeastbottlepointer::yeastbottlepointer1);
    c.field("cheespointer", &yeastbottlepointer::cheespointer);
    c.field("yeastbottleShadow", &yeastbottlepointer::yeastbottleShadow);
    c.field("cheeslock", &yeastbottlepointer::cheeslock);
    c.field("frigdhobject", &yeastbottlepointer::frigdhobject);
    c.field("pointers", &yeastbottlepointer::pointers);
    c.field("locks", &yeastbottlepointer::locks);
    c.field("yeastpaper2", &yeastbottlepointer::yeastpaper2);
}

void yeastbottlepointer::placeWhileHeld() {
    if (object().name() == "yeastbottle") {
        DraggableItem::placeWhileHeld();
    }
}

} // namespace burger
