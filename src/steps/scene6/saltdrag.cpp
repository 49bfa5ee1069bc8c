/*
 * Salts the food and then runs the second frying of the meat. Reaching `friban` shows the salt
 * objects through the rules, and reach() times their removal, after which `botton1` is offered.
 * onclick starts the frying, meet4getactive brings the result and progressbardeactive clears up
 * and shows the next hint.
 */
#include "steps/scene6/saltdrag.hpp"

namespace burger {

namespace {
const DragRules saltdragRules{.target = "friban", .capture = DragRules::Capture::AfterAnimation,
    .beforeMove = {animatorOff("salt1")},
    .afterMove = {hide("saltpointer")},
    .onReach = {ownImageOff(), show("salt1"), show("salt2"), show("salt3")}};
}

saltdrag::saltdrag() : DraggableItem(saltdragRules) {}

void saltdrag::describe(ClassBuilder<saltdrag>& c) {
    BURGER_FIELD(c, salt1);
    BURGER_FIELD(c, salt2);
    BURGER_FIELD(c, saltpointer);
    BURGER_FIELD(c, bottonpointer);
    BURGER_FIELD(c, powerbotton2);
    BURGER_FIELD(c, progressbar3);
    BURGER_FIELD(c, botton1);
    BURGER_FIELD(c, meet4);
    BURGER_FIELD(c, meetpointer);
    BURGER_FIELD(c, lock3);
    BURGER_FIELD(c, salt3);
    BURGER_FIELD(c, oilspread);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, salt2deactive);
    BURGER_OPERATION(c, meet4getactive);
    BURGER_OPERATION(c, progressbardeactive);
}

// Every touch of the pan salts again, and shows the power button 3 s after it.
void saltdrag::reach(SceneObject&) { schedule(&saltdrag::salt2deactive, 3.0); }

// From the tap, `meet4` appears at 3 s, and the bar and `powerbotton2` go at 4 s.
void saltdrag::onclick() {
    powerbotton2->setActive(true);
    bottonpointer->setActive(false);
    progressbar3->setActive(true);
    schedule(&saltdrag::meet4getactive, 3.0);
}

// After touches at 0 s and 2 s, the call at 3 s already ends the second salting, and the one at 5
// s changes nothing more.
void saltdrag::salt2deactive() {
    salt2->setActive(false);
    bottonpointer->setActive(true);
    botton1->setActive(true);
    salt3->setActive(false);
}

void saltdrag::meet4getactive() {
    meet4->setActive(true);
    lock3->setActive(true);
    oilspread->setActive(false);
    schedule(&saltdrag::progressbardeactive, 1.0);
}

void saltdrag::progressbardeactive() {
    progressbar3->setActive(false);
    powerbotton2->setActive(false);
    meetpointer->setActive(true);
}

} // namespace burger
