/*
 * Runs the egg from drag to finished state: the rules show egg2 on reaching the collider, onclick
 * swaps it for eggbroke and egg1, and half a second later egggetactive leaves egg3 and opens the
 * yeast's turn.
 */
#include "steps/scene3/eggdrag.hpp"

namespace burger {

namespace {
const DragRules eggdragRules{.target = "collider",
    .beforeMove = {hide("eggshadow")},
    .afterMove = {hide("eggpointer"), front("locks")},
    .onReach = {ownImageOff(), show("egg2")}};
}

eggdrag::eggdrag() : DraggableItem(eggdragRules) {}

void eggdrag::describe(ClassBuilder<eggdrag>& c) {
    BURGER_FIELD(c, eggpointer);
    BURGER_FIELD(c, egg2);
    BURGER_FIELD(c, yeastpointer);
    BURGER_FIELD(c, eggbroke);
    BURGER_FIELD(c, egg1);
    BURGER_FIELD(c, egg3);
    BURGER_FIELD(c, yeastlock);
    BURGER_FIELD(c, eggshadow);
    BURGER_FIELD(c, locks);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, egggetactive);
}

void eggdrag::prepare() {
    DraggableItem::prepare();
    // onclick reaches through egg2 to its animator, so the field has to hold an object with one.
    require(egg2, FieldKind::Animator, "egg2");
}

void eggdrag::onclick() {
    eggbroke->setActive(true);
    egg2->setActive(false);
    egg1->setActive(true);
    egg2->animator()->setEnabled(false);
    schedule(&eggdrag::egggetactive, 0.5);
}

void eggdrag::egggetactive() {
    egg2->setActive(false);
    eggbroke->setActive(false);
    egg1->setActive(false);
    egg3->setActive(true);
    // Lock off and pointer on together hand the turn to the yeast.
    yeastlock->setActive(false);
    yeastpointer->setActive(true);
}

} // namespace burger
