/*
 * Hands DraggableItem the table for dragging the cheese to the collider, then lets a tap swap
 * chees2 for chees3 and open the way to the jug.
 */
#include "steps/scene3/cheesdrag.hpp"

namespace burger {

namespace {
const DragRules cheesdragRules{.target = "collider",
    .beforeMove = {hide("cheesshadow")},
    .afterMove = {hide("cheespointer"), front("locks")},
    .onReach = {ownImageOff(), show("chees2")}};
}

cheesdrag::cheesdrag() : DraggableItem(cheesdragRules) {}

void cheesdrag::describe(ClassBuilder<cheesdrag>& c) {
    BURGER_FIELD(c, cheespointer);
    BURGER_FIELD(c, chees2);
    BURGER_FIELD(c, jugpointer);
    BURGER_FIELD(c, chees3);
    BURGER_FIELD(c, chees);
    BURGER_FIELD(c, juglock);
    BURGER_FIELD(c, cheesshadow);
    BURGER_FIELD(c, locks);
    BURGER_OPERATION(c, onclick);
}

void cheesdrag::prepare() {
    DraggableItem::prepare();
    require(chees2, FieldKind::Image, "chees2");
}

void cheesdrag::onclick() {
    // Only the picture goes; the object stays active. prepare requires this image, so it must run
    // before the first tap.
    chees2->image()->setEnabled(false);
    chees3->setActive(true);
    juglock->setActive(false);
    jugpointer->setActive(true);
}

} // namespace burger
