/*
 * Runs the flour from drag to spread state in timed stages. Reaching the collider shows flour2 and
 * emptyspoon2 and, through reach, starts a two-second wait for pointer; onclick then swaps the
 * spoons, and four seconds later flourgetactive shows spreadflour and unlocks the egg.
 */
#include "steps/scene3/flourdrag.hpp"

namespace burger {

namespace {
const DragRules flourdragRules{.target = "collider",
    .beforeMove = {hide("flourshadow")},
    .afterMove = {hide("flourpointer"), hide("emptyspoon"), front("locks")},
    .onReach = {ownImageOff(), show("flour2"), show("emptyspoon2")}};
}

flourdrag::flourdrag() : DraggableItem(flourdragRules) {}

void flourdrag::describe(ClassBuilder<flourdrag>& c) {
    BURGER_FIELD(c, flourpointer);
    BURGER_FIELD(c, flour2);
    BURGER_FIELD(c, eggpointer);
    BURGER_FIELD(c, emptyspoon);
    BURGER_FIELD(c, spreadflour);
    BURGER_FIELD(c, emptyspoon2);
    BURGER_FIELD(c, egglock);
    BURGER_FIELD(c, flourshadow);
    BURGER_FIELD(c, pointer);
    BURGER_FIELD(c, locks);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, pointergetactive);
    BURGER_OPERATION(c, flourgetactive);
}

void flourdrag::reach(SceneObject&) { schedule(&flourdrag::pointergetactive, 2.0); }

void flourdrag::onclick() {
    // The afterMove rules hide emptyspoon, so it has to be switched on again for the four seconds
    // until flourgetactive.
    emptyspoon->setActive(true);
    schedule(&flourdrag::flourgetactive, 4.0);
    emptyspoon2->setActive(false);
    pointer->setActive(false);
}

void flourdrag::pointergetactive() { pointer->setActive(true); }

void flourdrag::flourgetactive() {
    emptyspoon->setActive(false);
    flour2->setActive(false);
    spreadflour->setActive(true);
    egglock->setActive(false);
    eggpointer->setActive(true);
}

} // namespace burger
